#pragma once
// The guide viewer: the teacher's guide quendral.txt in an editable box, printed
// with its own page layout. What is typed in the box is printed but never saved.

#include <QWidget>

#include <array>

class QPlainTextEdit;
class QPushButton;
class QTimer;

class document final : public QWidget {
    Q_OBJECT
public:
    explicit document(QWidget *parent);

    // The text the box holds, as typed (no-break blanks kept), line breaks as "\n".
    QString texteboite() const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void lireguide();
    void imprimerguide();
    void quitter();

    QPlainTextEdit *m_texte1 = nullptr;
    std::array<QPushButton *, 2> m_commande1{};
    QTimer *m_minuterie1 = nullptr;
};
