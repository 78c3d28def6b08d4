#pragma once
// The draws of the lesson generator. The shipped lessons must come out byte for
// byte the same on every machine, so the generator has its own small generator
// (SplitMix64, whose sequence is fixed by its few lines) instead of the standard
// distributions, whose results vary between libraries.

#include <QtGlobal>

#include <vector>

namespace fairelecons {

class HasardFixe final {
public:
    explicit HasardFixe(quint64 graine) : m_etat(graine) {}

    quint64 suivant()
    {
        quint64 z = (m_etat += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from bas to haut, both included (bas when haut < bas).
    qint64 entre(qint64 bas, qint64 haut)
    {
        if (haut <= bas)
            return bas;
        const auto etendue = static_cast<quint64>(haut - bas) + 1;
        return bas + static_cast<qint64>(suivant() % etendue);
    }

    // True once in n.
    bool uneFoisSur(int n) { return entre(1, n) == 1; }

    template <typename T>
    const T &parmi(const std::vector<T> &liste)
    {
        return liste[static_cast<size_t>(entre(0, static_cast<qint64>(liste.size()) - 1))];
    }

private:
    quint64 m_etat;
};

} // namespace fairelecons
