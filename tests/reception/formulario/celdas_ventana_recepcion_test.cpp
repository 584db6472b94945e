// The reception window opens the task data dialog of the program's factory: the line's values go in
// as its properties and come back from them once it closes.
#include "reception/formulario/frmmvrec.h"
#include "reception/recepcion_prueba.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QWidget>

namespace {

class VentanaCeldasRecepcion : public prueba::ConRecepcion {};

TEST_F(VentanaCeldasRecepcion, LosDatosDeLaTareaVanYVuelvenPorPropiedades)
{
    // QPointer turns null by itself when the widget is destroyed, so the final check can tell that
    // the dialog is gone without touching a dead pointer.
    QPointer<QWidget> creado;
    // Set before f is built, because the window runs the installed preparation in its constructor;
    // a factory set later would not be found.
    Recepcion::fijarPreparaFormularios([&creado](Recepcion::Fabricas &fabricas) {
        fabricas[QStringLiteral("FrmDatosAdicTareas")] = [&creado](QWidget *padre) {
            // A plain QWidget is enough here: setProperty on a name it does not declare stores a
            // dynamic property that property() reads back.
            creado = new QWidget(padre);
            return creado.data();
        };
    });
    FrmMvRec f;
    Recepcion::VentanaRecepcion::DatosAdicTarea d;
    d.CodigoTarea = QStringLiteral("1");
    d.Descripcion = QStringLiteral("Diagnostico");
    d.FechaInicioComprobante = QStringLiteral("01/03/2026");
    d.DatosAdicionales = QStringLiteral("Revisar");
    d.FechaEstFin = QStringLiteral("09/03/2026");
    d.IdTecnico = QStringLiteral("   7");
    d.chkPri_Intermedia = true;
    QStringList recibido;
    DialogosDePrueba dialogos;
    dialogos->alMostrar([&](QWidget *w) {
        // FechaEstInicio is left unset in d, so its place in the list, the fifth, is expected
        // empty.
        for (const char *p : {"CodigoTarea", "Descripcion", "FechaInicioComprobante", "DatosAdicionales",
                              "FechaEstInicio", "FechaEstFin", "IdTecnico"})
            recibido << w->property(p).toString();
        recibido << (w->property("chkPri_Intermedia").toBool() ? QStringLiteral("2") : QString());
        w->setProperty("DatosAdicionales", QStringLiteral("O'Neil revisó"));
        w->setProperty("IdTecnico", QStringLiteral("  12"));
        w->setProperty("chkPri_Intermedia", false);
        w->setProperty("chkPri_Alta", true);
        return 1;
    });
    f.DatosAdicionalesTarea(d);
    EXPECT_EQ(recibido,
              (QStringList{QStringLiteral("1"), QStringLiteral("Diagnostico"), QStringLiteral("01/03/2026"),
                           QStringLiteral("Revisar"), QString(), QStringLiteral("09/03/2026"),
                           QStringLiteral("   7"), QStringLiteral("2")}));
    EXPECT_EQ(d.DatosAdicionales, QStringLiteral("O'Neil revisó"));
    EXPECT_EQ(d.IdTecnico, QStringLiteral("  12"));
    // The callback does not write this date, so it must come back as it went in.
    EXPECT_EQ(d.FechaEstFin, QStringLiteral("09/03/2026"));
    EXPECT_TRUE(d.chkPri_Alta);
    EXPECT_FALSE(d.chkPri_Intermedia);
    // The dialog lives only while the task is validated.
    EXPECT_TRUE(creado.isNull());
    // The preparation outlives the test while its lambda refers to the local creado, so it is
    // replaced by an empty one here.
    Recepcion::fijarPreparaFormularios({});
}

} // namespace
