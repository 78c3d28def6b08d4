/*
 * horloge() returns whichever clock installerHorloge last set, or the system clock when given
 * nullptr, so tests can swap in their own. The system clock keeps events flowing while it waits.
 */
#include "core/horloge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

namespace {

class HorlogeSysteme final : public Horloge {
public:
    double secondes() const override
    {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
    QDate aujourdhui() const override { return QDate::currentDate(); }
    void attendre(double s) override
    {
        attendrejusqua(s, [] { return false; });
    }
    void attendrejusqua(double s, const std::function<bool()> &fini) override
    {
        QElapsedTimer t;
        t.start();
        const qint64 ms = static_cast<qint64>(s * 1000.0);
        // fini is checked both before and after each pass of up to 10 ms of events. A screen
        // closed by a handled event therefore ends the wait without a further 5 ms sleep.
        while (t.elapsed() < ms && !fini()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (fini())
                break;
            QThread::msleep(5);
        }
    }
};

HorlogeSysteme systeme;
Horloge *active = &systeme;

} // namespace

Horloge &horloge()
{
    return *active;
}

void installerHorloge(Horloge *h)
{
    active = h ? h : &systeme;
}
