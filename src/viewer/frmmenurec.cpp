/*
 * Builds the reception popup menu once and turns the chosen entry into a word that the caller
 * reads from PRespuesta. One shared instance is handed out until the state reset deletes it, so an
 * answer stays in it until the caller clears it.
 */
#include "viewer/frmmenurec.h"

#include "platform/estado_global.h"

#include <QAction>
#include <QMenu>

namespace {
FrmMenuREC *g_menuRec = nullptr;
// Nulling the pointer after the delete lets the next frmMenuREC() build a fresh holder.
KD_REINICIO(g_menuRec, [] {
    delete g_menuRec;
    g_menuRec = nullptr;
});
} // namespace

FrmMenuREC::FrmMenuREC(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuREC"));
    setWindowTitle(QStringLiteral("Form1"));
    MNU_EMERGENTE_REC = new QMenu(QStringLiteral("MNU_EMERGENTE_REC"), this);
    MNU_EMERGENTE_REC->setObjectName(QStringLiteral("MNU_EMERGENTE_REC"));
    const std::pair<const char *, const char *> entradas[] = {{"mnuVerREC", "Ver Recepción"},
                                                              {"mnuVerATD", "Ver Análisis Técnico/Daños"},
                                                              {"mnuVerRQ", "Ver Requerimientos"},
                                                              {"mnuCambiarEstado", "Cambiar estado"}};
    // Runs parallel to entradas by index: entry 1, mnuVerATD, answers ATD. Both arrays and the
    // loop bound must change together.
    const char *const palabras[] = {"REC", "ATD", "RQ", "CambiarEstado"};
    for (int i = 0; i < 4; ++i) {
        QAction *a = MNU_EMERGENTE_REC->addAction(QString::fromUtf8(entradas[i].second));
        a->setObjectName(QLatin1String(entradas[i].first));
        const QString palabra = QLatin1String(palabras[i]);
        connect(a, &QAction::triggered, this, [this, palabra] { PRespuesta = palabra; });
    }
}

FrmMenuREC &frmMenuREC()
{
    if (!g_menuRec)
        g_menuRec = new FrmMenuREC();
    return *g_menuRec;
}
