#pragma once
// The teacher's setting of reading aloud, opened from the settings screen: whether
// the pupils' texts may be read aloud, and the voice's speed (slower for the
// youngest readers), with an example to hear. Kept in its own file, "lecture", so
// that the settings file keeps its format; saved by its own button.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class reglagelecture final : public QDialog {
    Q_OBJECT
public:
    explicit reglagelecture(QWidget *parent);
    ~reglagelecture() override;

    // The speeds offered, in words a minute, slowest first.
    static constexpr int vitesses[4] = {90, 120, 150, 180};

private:
    void enregistrer();
    void exemple();

    QCheckBox *m_active = nullptr;
    QComboBox *m_vitesse = nullptr;
    QPushButton *m_exemple = nullptr;
    QLabel *m_sansvoix = nullptr;
};
