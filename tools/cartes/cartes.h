#pragma once
// The card pictures of the investigations: 12 girls (fil0.wmf to fil11.wmf) and 12
// boys (gar0.wmf to gar11.wmf), drawn as placeable metafiles from the readable
// description of each child in enfants.txt.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct enfantcarte {
    QString fichier;            // "fil3", "gar11"
    int ligne = 0;              // line of the description, for messages
    int peau = 0;               // colours 0xRRGGBB
    QString cheveux;            // hair style
    int chevelure = 0;
    int yeux = 0;
    QString haut;               // garment
    int tissu = 0;
    int tissu2 = 0;
    QString motif;              // "uni", "rayures", "points"
    int fond = 0;
    bool sourireouvert = false;
    // Accessories by name, with their colour (0 when the accessory has none).
    QMap<QString, int> avec;
};

// The styles each setting accepts, for the messages and the tests.
QStringList stylescheveux();
QStringList styleshauts();
QStringList motifs();
QStringList accessoires();

// Reads the description file. On failure, erreur names the line and the fault.
bool lireenfants(const QByteArray &texte, QList<enfantcarte> &enfants, QString &erreur);

// The metafile of one child's picture.
QByteArray dessinerenfant(const enfantcarte &e);

// Reads the descriptions and writes the 24 pictures in the folder.
bool fairecartes(const QString &sources, const QString &dossier, QString &erreur);

// The description file kept beside the program.
QString cheminenfants();
