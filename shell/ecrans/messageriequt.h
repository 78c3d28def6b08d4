#pragma once
// The message seam's real boxes: a QMessageBox with the title, icon and buttons
// asked for.

#include "core/messages.h"

class MessagerieQt final : public Messagerie {
public:
    int afficher(const Boite &boite) override;
};
