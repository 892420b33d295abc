// Form descriptions: any text is either refused with a DescriptionError or read into objects
// whose property values are those of their kind; the values convert as the runtime uses them
// (colours to the screen's and back, fonts to a face and size, twips to pixels and back within
// half a pixel), and a form built from a description that was read fails, if at all, only with
// a runtime error.
#include "app_fixture.h"
#include "controls/form.h"
#include "forms/form_description.h"
#include "forms/property_schema.h"
#include "forms/units.h"
#include "fuzz_input.h"
#include "values/error.h"

#include <QJsonDocument>
#include <cmath>
#include <memory>

namespace {

const QString formName = QStringLiteral("frm_fuzz_descricao");

class FrmFuzzDescricao : public rt::Form
{
public:
    FrmFuzzDescricao() : rt::Form(formName) {}
};

bool buildsForm(const rt::ObjectDescription& d)
{
    // A child window needs its project's parent window; that is the project's business.
    if (d.kind != QLatin1String("Form") || d.properties.value(QStringLiteral("MDIChild")).toBool())
        return false;
    return true;
}

void checkValues(const rt::ObjectDescription& d)
{
    const QString where = d.displayName();
    rt::PropertyType type;
    for (auto it = d.properties.begin(); it != d.properties.end(); ++it) {
        const QString what = where + u'.' + it.key();
        FUZZ_CHECK(rt::propertyType(d.kind, it.key(), type), what + QStringLiteral(" is no property of a ") + d.kind);
        switch (type) {
        case rt::PropertyType::Colour: {
            FUZZ_CHECK(it->typeId() == QMetaType::UInt, what);
            const quint32 v = it->toUInt();
            const QColor c = rt::colourFromValue(v);
            FUZZ_CHECK(c.isValid(), what);
            if (!(v & 0x80000000u))
                FUZZ_CHECK(rt::valueFromColour(c) == (v & 0xFFFFFFu), what + QStringLiteral(" &H%1").arg(v, 0, 16));
            break;
        }
        case rt::PropertyType::Font: {
            const rt::FontSpec spec = it->value<rt::FontSpec>();
            FUZZ_CHECK(!spec.name.isEmpty() && spec.size > 0 && spec.size <= 2048, what);
            const QFont font = rt::fontFromSpec(spec);
            FUZZ_CHECK(font.pointSizeF() > 0, what + QStringLiteral(" \"%1\" %2").arg(spec.name).arg(spec.size));
            const double nearest = rt::nearestFontSize(spec);
            FUZZ_CHECK(nearest > 0 && nearest <= 2048,
                       what + QStringLiteral(" \"%1\" %2 drawn at %3").arg(spec.name).arg(spec.size).arg(nearest));
            break;
        }
        case rt::PropertyType::Integer: {
            FUZZ_CHECK(it->typeId() == QMetaType::Int, what);
            const int twips = it->toInt();
            const int pixels = rt::twipsToPixels(twips);
            const double pixel = 1440.0 / rt::logicalDpi();
            FUZZ_CHECK(std::abs(double(rt::pixelsToTwips(pixels)) - twips) <= pixel / 2 + 1,
                       what + QStringLiteral(" %1 twips, %2 pixels, back %3")
                                  .arg(twips)
                                  .arg(pixels)
                                  .arg(rt::pixelsToTwips(pixels)));
            break;
        }
        case rt::PropertyType::Number: FUZZ_CHECK(std::isfinite(it->toDouble()), what); break;
        case rt::PropertyType::Truth: FUZZ_CHECK(it->typeId() == QMetaType::Bool, what); break;
        case rt::PropertyType::Text: FUZZ_CHECK(it->typeId() == QMetaType::QString, what); break;
        case rt::PropertyType::TextList: FUZZ_CHECK(it->typeId() == QMetaType::QStringList, what); break;
        }
    }
    for (const rt::ObjectDescription& child : d.children) {
        FUZZ_CHECK(rt::isContainerKind(d.kind), where + QStringLiteral(" holds ") + child.displayName());
        checkValues(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

void fuzzReplayDone() { fuzz::closeApplication(); }

// Input: the description as it is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    rt::ObjectDescription d;
    try {
        d = rt::parseFormDescription(json, QStringLiteral("fuzz.json"));
    } catch (const rt::DescriptionError& e) {
        FUZZ_CHECK(!e.message.isEmpty(), QString::fromUtf8(e.what()));
        return 0;
    }
    checkValues(d);
    if (!buildsForm(d))
        return 0;
    rt::replaceEmbeddedDescription(formName, json);
    try {
        std::unique_ptr<rt::Form> form(new FrmFuzzDescricao());
        // Shown and drawn once, as a program's window is.
        form->Show();
        rt::testing::Harness::processEvents();
        (void)form->window()->grab(QRect(0, 0, 320, 240));
        form.reset();
    } catch (const rt::RuntimeError&) {
        // A value the control refuses when it is applied, as code setting it would be refused.
    }
    rt::replaceEmbeddedDescription(formName, QByteArray());
    rt::testing::Harness::processEvents();
    return 0;
}
