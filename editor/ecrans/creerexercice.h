#pragma once
// The lesson editor: a teacher chooses a lesson (1 to 150), gives its school level
// and writes its ten problems or composes its two investigations, item by item.
// The screen recounts the existing lessons when it opens, and every move between
// items saves the lesson.

#include <QWidget>

#include <array>
#include <memory>

class Verrou;

class ItemEditeur;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class creerexercice final : public QWidget {
    Q_OBJECT
public:
    explicit creerexercice(QWidget *parent = nullptr);
    ~creerexercice() override;

    int mode() const { return m_mode; }
    int itemedite() const { return m_itemedite; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire();
    void regleMenus();
    void recompter();       // Minuterie2
    void listelecons();     // Minuterie1, and "&Choisir une autre leçon"
    void selectionliste();
    void afficherlecon();
    void choisirlecon();
    void focusniveau();
    void montreritem();
    void commande3(int k);
    void quitter();
    QString niveau() const;

    int m_mode = 0;
    int m_itemedite = 1;
    bool m_remplissage = false;

    QWidget *m_page = nullptr;
    QLabel *m_etiquette5 = nullptr;
    QLabel *m_etiquette6 = nullptr;
    QComboBox *m_liste1 = nullptr;
    QPushButton *m_commande1 = nullptr;
    std::array<QLabel *, 2> m_etiquette2{};
    QLineEdit *m_texte1 = nullptr;
    std::array<QPushButton *, 7> m_commande3{}; // 1 to 6
    QLabel *m_etiquette7 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    QTimer *m_minuterie2 = nullptr;
    // The lessons' lock while this editor is open, and its refresh.
    std::unique_ptr<Verrou> m_verrou;
    QTimer *m_entretien = nullptr;
    ItemEditeur *m_item = nullptr;
};
