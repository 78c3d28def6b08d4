#include "core/dates.h"

#include <QLocale>
#include <QtTest/QtTest>

#include <clocale>

// French dates on a machine that speaks English, or no language at all.
class TestDates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void datefrancaise_data();
    void datefrancaise();
};

void TestDates::initTestCase()
{
    // main() started the test in the C locale: the machine speaks no French.
    QVERIFY(QLocale::system().language() != QLocale::French);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestDates::datefrancaise_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("premier du mois") << QDate(2026, 9, 1) << QStringLiteral("1er septembre 2026");
    QTest::newRow("decembre") << QDate(2026, 12, 15) << QStringLiteral("15 décembre 2026");
    QTest::newRow("fevrier") << QDate(2027, 2, 28) << QStringLiteral("28 février 2027");
    QTest::newRow("aout") << QDate(2027, 8, 2) << QStringLiteral("2 août 2027");
    QTest::newRow("janvier") << QDate(2030, 1, 31) << QStringLiteral("31 janvier 2030");
    QTest::newRow("invalide") << QDate() << QString();
}

void TestDates::datefrancaise()
{
    QFETCH(QDate, date);
    QFETCH(QString, attendu);
    QCOMPARE(::datefrancaise(date), attendu);
}

int main(int argc, char **argv)
{
    // The language a classroom machine might have: none at all, or English.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "en_US.UTF-8");
    std::setlocale(LC_ALL, "C");
    QCoreApplication app(argc, argv);
    TestDates t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dates.moc"
