#include "sales/arranque/anchos_grilla.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/scripts.h"

#include <cmath>

namespace Ventas {

KD_GLOBAL(bool, gModoAutomatico, false);

namespace {

using AyudasVentas::Blanco;

// A share of a base, as a currency amount with four decimals.
double parte(double base, double porcentaje)
{
    return std::nearbyint(base * porcentaje / 100.0 * 10000.0) / 10000.0;
}

// A width rounded to a whole number, halves to the even one.
int entero(double w)
{
    return int(std::nearbyint(w));
}

void topes(GrillaFlex &g, double (*tope)(int, int))
{
    for (int c = 0; c < g.Cols(); ++c) {
        const double t = tope(c, g.Width());
        if (g.ColWidth(c) > t)
            g.setColWidth(c, entero(t));
    }
}

} // namespace

QString TextoAnchosGrilla(const GrillaFlex &MSFlexGrid2)
{
    QString texto;
    for (int c = 0; c < MSFlexGrid2.Cols(); ++c)
        texto += QString::number(std::max(0, MSFlexGrid2.ColWidth(c))) + u'|';
    return texto;
}

void GuardaAnchosGrilla(const GrillaFlex &MSFlexGrid2, const QString &usuario)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("GuardaAnchosGrilla"));
    QString texto;
    t.paso([&] { texto = TextoAnchosGrilla(MSFlexGrid2); });
    t.paso([&] {
        ModGlobal::GrabaDfg(ClaveAnchosGrilla + usuario, Valor(QString()), texto, false,
                            QStringLiteral("DATOS"), true, false);
    });
}

double TopeArticulos(int columna, int anchoGrilla)
{
    const double b = double(anchoGrilla) - 200;
    switch (columna) {
    case 0:
        return parte(b, 20);
    case 1:
        return parte(b, 70);
    case 5:
    case 6:
    case 14:
    case 36:
        return parte(b, 6);
    case 8:
    case 78:
        return parte(b, 15);
    case 16:
    case 17:
    case 18:
    case 21:
        return parte(b, 16);
    case 43:
        return parte(b, 8);
    default:
        return b;
    }
}

double TopeTareas(int columna, int anchoGrilla)
{
    const double c = std::max(0.0, double(anchoGrilla) - 400);
    switch (columna) {
    case 0:
    case 2:
    case 3:
    case 4:
        return parte(c, 12);
    case 1:
        return parte(c, 50);
    default:
        return c;
    }
}

double TopeOtros(int columna, int anchoGrilla)
{
    const double c = std::max(0.0, double(anchoGrilla) - 400);
    switch (columna) {
    case 0:
        return parte(c, 60);
    case 1:
    case 2:
        return parte(c, 15);
    default:
        return c;
    }
}

void RestauraAnchos(const QString &texto, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                    GrillaFlex &MSFlexGrid3, bool esModoTpv, bool modificaArtLuegoDeCargado)
{
    QString resto = texto.trimmed();
    for (int i = 0; !resto.isEmpty(); ++i) {
        const qsizetype fin = resto.indexOf(u'|');
        // An entry without its "|", or a column the grid does not have, ends the routine here.
        if (fin < 0 || i >= MSFlexGrid2.Cols())
            return;
        double w = ToziJix2::TextoANumero(resto.left(fin));
        const double tope = TopeArticulos(i, MSFlexGrid2.Width());
        if (w > tope)
            w = tope;
        if (MSFlexGrid2.ColWidth(i) > 0 && w > 0)
            MSFlexGrid2.setColWidth(i, entero(w));
        resto = resto.mid(fin + 1);
    }
    if (esModoTpv || !modificaArtLuegoDeCargado) {
        MSFlexGrid2.GridColor = Blanco;
        MSFlexGrid2.GridColorFixed = Blanco;
    }
    topes(MSFlexGrid1, &TopeTareas);
    topes(MSFlexGrid3, &TopeOtros);
}

void RestauraAnchosGrilla(GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2, GrillaFlex &MSFlexGrid3,
                          const QString &usuario, bool esModoTpv, bool modificaArtLuegoDeCargado)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("RestauraAnchosGrilla"));
    QString aux;
    t.paso([&] { ModGlobal::Cfg(ClaveAnchosGrilla + usuario, &aux); });
    if (!t.ok())
        return;
    // An error stops the routine silently, with the widths set so far.
    auto r = ModGlobal::TrampaErrores(QStringLiteral("RestauraAnchosGrilla"),
                                      [](const ErrorVB &, const std::optional<QString> &) { return 3; });
    r.paso([&] {
        RestauraAnchos(aux, MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, esModoTpv, modificaArtLuegoDeCargado);
    });
}

SalidaDescarga Form_Unload(const ModoDescarga &modo, bool &pAceptar, const PasosDescarga &pasos)
{
    ModGlobal::TrampaErrores t(QStringLiteral("Form_Unload"),
                               [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
                               });
    const auto paso = [&](const std::function<void()> &f) {
        if (f)
            t.paso(f);
        return t.ok();
    };
    if (!paso(pasos.GuardaAnchosGrilla))
        return SalidaDescarga::Interrumpido;
    // A transaction left open is rolled back and logged, never committed.
    if (!paso([] { ModGlobal::CierraTransaccionesAbiertas(); }))
        return SalidaDescarga::Interrumpido;
    if (!paso(pasos.GuardaConfigForm) || !paso(pasos.LiberaTotales))
        return SalidaDescarga::Interrumpido;
    if (modo.mCpteEnLineaDeComando || modo.gAutorizacionNP || modo.gModoAutomatico) {
        paso(pasos.Ocultar);
        return SalidaDescarga::Oculto;
    }
    if (modo.pLlamadaInterna) {
        if (!paso([&] { pAceptar = true; }))
            return SalidaDescarga::Interrumpido;
        paso(pasos.Ocultar);
        return SalidaDescarga::OcultoAceptado;
    }
    if (!paso(pasos.FinalizarAplicacion) || !paso(pasos.Ocultar) || !paso(pasos.SueltaFormulario))
        return SalidaDescarga::Interrumpido;
    if (pasos.FinDelPrograma)
        pasos.FinDelPrograma();
    return SalidaDescarga::FinDelPrograma;
}

} // namespace Ventas
