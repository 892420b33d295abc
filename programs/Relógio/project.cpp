/*
 * Lists the clock window first, then the about window it opens.
 */
#include "app/application.h"
#include "frm_relogio.h"
#include "frm_sobre.h"

rt::Project programProject()
{
    return {u"Relógio"_qs, 1, 0, 0, {rt::formType<FrmRelogio>(), rt::formType<FrmSobre>()}};
}
