#pragma once
// A messagerie for tests: records every box and answers from a script.

#include "core/messages.h"

#include <QList>

#include <functional>

class MessagerieTest final : public Messagerie {
public:
    MessagerieTest() { installerMessagerie(this); }
    ~MessagerieTest() override { installerMessagerie(nullptr); }

    int afficher(const Boite &boite) override;

    // The next boxes are answered with these buttons, in order; once the script is
    // used up, each box gets its default button (or its first).
    void repondre(const QList<int> &boutons) { m_reponses = boutons; }
    // Runs while a box is "shown" (before it is answered), as a modal box would let
    // the user act; used to check what the screen looks like under a box.
    void pendant(std::function<void(const Boite &)> f) { m_pendant = std::move(f); }

    const QList<Boite> &boites() const { return m_boites; }
    QString dernierTexte() const { return m_boites.isEmpty() ? QString() : m_boites.last().texte; }
    void vider() { m_boites.clear(); }

private:
    QList<Boite> m_boites;
    QList<int> m_reponses;
    std::function<void(const Boite &)> m_pendant;
};
