#pragma once
// What the lesson editor's shell asks of the editor of one item: a written problem
// or an investigation. The shell chooses the lesson, moves between items and
// saves; the item editor shows an item of tableenonces, checks it and writes it.

#include <QObject>

class QPushButton;
class QWidget;

class ItemEditeur : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ItemEditeur() override = default;

    // The outcome of a save (enregistreritem).
    enum class Issue {
        enregistre, // written (or only the level and count recorded)
        vide,       // an empty item: nothing written, the shell moves on
        refuse,     // a box or the choice is refused: the focus stays, nothing moves
    };

    // Shows item `item` of tableenonces with its boxes; the shell then gives the
    // focus to premiereboite().
    virtual void montrer(int item) = 0;
    // Hides every control of the item.
    virtual void cacher() = 0;
    // True while the item's boxes are on the screen.
    virtual bool affiche() const = 0;
    // Saves item `item` of the lesson for the item button `bouton` (1 to 5), with
    // the level typed for the lesson. An empty item is passed over first; an item
    // that is not on the screen records only the level.
    virtual Issue enregistrer(int bouton, int item, const QString &niveau) = 0;
    virtual QWidget *premiereboite() const = 0;

    // The item buttons the editor enables and disables (index 1 to 6; 0 unused).
    void boutons(QPushButton *const *commande3) { m_commande3 = commande3; }

protected:
    QPushButton *bouton(int k) const { return m_commande3 ? m_commande3[k] : nullptr; }

private:
    QPushButton *const *m_commande3 = nullptr;
};
