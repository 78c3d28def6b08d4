#pragma once
// The editor of one written problem in the lesson editor: the seven boxes in their
// frames, their help lines, their keys, their validation with the editor's
// messages, the list of information notes and the frame of the note named in the
// information box.

#include "editor/ecrans/itemediteur.h"

#include <array>

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class ItemProbleme final : public ItemEditeur {
    Q_OBJECT
public:
    // page: the design page; etiquette7: the help and message line; information:
    // the shell's information line, hidden while an item is shown.
    ItemProbleme(QWidget *page, QLabel *etiquette7, QLabel *information);

    void montrer(int item) override;
    void cacher() override;
    bool affiche() const override;
    Issue enregistrer(int bouton, int item, const QString &niveau) override;
    QWidget *premiereboite() const override;

    // Validates box b (controlerchamp): cleans its text, applies its rule; on a
    // refusal shows the message and puts the focus in the box.
    bool controlerchamp(int b, bool sauvegarde);

    // The text of box b as the lesson file keeps it (CR LF line breaks).
    QString texteboite(int b) const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construire(QWidget *page);
    void focusboite(int b);
    bool touche(int b, QEvent *evenement);
    void allervers(int b, bool audebut);
    void mettretexte(int b, const QString &texte);
    void majnote();
    void limiter(int b);
    bool vide() const;

    int m_item = 1;
    QLabel *m_etiquette7;
    QLabel *m_information;
    std::array<QGroupBox *, 8> m_cadre1{};
    std::array<QWidget *, 7> m_texte2{};
    std::array<QPlainTextEdit *, 7> m_multiligne{}; // boxes 0, 4, 6
    std::array<QLineEdit *, 7> m_ligne{};           // boxes 1, 2, 3, 5
    QLabel *m_etiquette1 = nullptr;
    QWidget *m_image1 = nullptr;
    bool m_limitation = false;
};
