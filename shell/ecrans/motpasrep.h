#pragma once
// The password prompt that opens over the identification screen when a protected
// menu needs a level not yet proved.

#include <QFrame>

class QLineEdit;
class QPushButton;

class motpasrep final : public QFrame {
    Q_OBJECT
public:
    explicit motpasrep(QWidget *parent);
    void prendreFocus();

signals:
    // "&OK" (ok true, with the typed password) or "&Annuler" (ok false).
    void repondu(const QString &saisi, bool ok);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QLineEdit *m_texte1 = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_annuler = nullptr;
};
