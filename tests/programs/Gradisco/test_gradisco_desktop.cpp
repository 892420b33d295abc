#include "frm_gradisco.h"
#include "testing/harness.h"
#include "testing/x_selections.h"
#include "values/regional_settings.h"

#include <QLineEdit>

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString mistake = u"Erro de digitação"_qs;
}

// On a virtual X server: the primary selection, which another program holds, pasted with the
// middle button.
class TestGradiscoDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }
    void cleanupTestCase() { rt::testing::emptySelection(QClipboard::Selection); }

    // The selection goes in as typed: what does not fit prints the line, the labels follow only
    // the entry, and the box shows the entry that Text reads.
    void theMiddleButtonPastesThroughTheMask_data()
    {
        QTest::addColumn<bool>("pastEnd"); // the click falls right of the entry, else on the caret
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("lines");
        QTest::newRow("past the last position") << true << "31/__/____-__:__" << 4;
        QTest::newRow("at the caret") << false << "31/12/____-__:__" << 2;
    }
    void theMiddleButtonPastesThroughTheMask()
    {
        QFETCH(bool, pastEnd);
        QFETCH(QString, entry);
        QFETCH(int, lines);
        Harness h(programProject());
        FrmGradisco& f = h.form<FrmGradisco>();
        h.type(u"31"_qs);
        QVERIFY(rt::testing::holdSelection(QClipboard::Selection, u"ab12"_qs));
        QLineEdit* box = f.msk_datahora.lineEdit();
        const QPoint at = pastEnd ? QPoint(box->width() - 4, box->height() / 2)
                                  : box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        h.pointerClick(box, Qt::MiddleButton, {}, at);
        QCOMPARE(f.msk_datahora.Text(), entry);
        QCOMPARE(box->text(), entry);
        QCOMPARE(f.lbl_1.Caption(), entry);
        for (int i = 0; i < lines; ++i)
            QVERIFY2(h.showsPrintedLine(f, i, mistake), qPrintable(QString::number(i)));
        QVERIFY(h.showsPrintedLine(f, lines, QString()));
    }
};

RT_DESKTOP_TEST_MAIN(TestGradiscoDesktop)
#include "test_gradisco_desktop.moc"
