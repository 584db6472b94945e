/*
 * Runs a label report by filling the caller's control step by step and then lending its values to
 * the one shared report component. Each step goes through an error trap that asks the operator
 * what to do, so a step may run more than once. The component's own destination and formulas are
 * put back after the run, while the control keeps its entries for the next one. Extra formula
 * entries can be written beforehand by a separate routine that has its own error message.
 */
#include "weighing/romaneo/reporte_romaneo.h"

#include "output/reports/componente_reporte.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

namespace Romaneo {

QString ArchivoDeReporte(const QString &carpeta, const QString &NombreRep)
{
    if (NombreRep.contains(u'\\') || NombreRep.contains(u'/'))
        return NombreRep;
    return carpeta + NombreRep + QStringLiteral(".rpt");
}

namespace {

// Passed to the trap in Reporte; the button the operator presses is returned so that the trap can
// retry, ignore or abandon.
int mensajeDeError(const ErrorVB &e, const std::optional<QString> &)
{
    return Dialogos::MsgBox(QStringLiteral("Ha ocurrido el siguiente error: ") + QString::number(e.Number) +
                                u' ' + e.Description + QStringLiteral(" ContErr% = 0"),
                            vbCritical + vbAbortRetryIgnore, QStringLiteral("Aviso al operador"));
}

// The entries of a control as the component's list: entry i at position i, the gaps empty.
template <typename Mapa> QStringList comoLista(const Mapa &m)
{
    // The map runs in ascending index order, so padding up to i puts each text at its own
    // position: entries 0 and 4 give five items, with 1 to 3 empty. Negative indexes have no place
    // in a list and are skipped.
    QStringList l;
    for (const auto &[i, texto] : m) {
        if (i < 0)
            continue;
        while (l.size() < i)
            l << QString();
        l << texto;
    }
    return l;
}

} // namespace

void Reporte(ControlReporte &control, const QString &NombreRep, const QStringList &orden,
             const QString &Formula, const QString & /*conexion: the component reads the open one*/,
             const std::array<std::optional<QString>, 5> &TituloParametro,
             const std::array<QString, 3> &subinformes)
{
    ModGlobal::TrampaErrores t(QStringLiteral("Reporte"), &mensajeDeError);
    QString carpeta;
    t.paso([&] { carpeta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes()); });
    if (t.abandonada())
        return;
    if (carpeta.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Se debe informar la Variable pPathSistema$ del Control DLL_Print"),
                         vbCritical, QStringLiteral("Aviso al operador"));
        return;
    }
    t.paso([&] { control.ReportFileName = ArchivoDeReporte(carpeta, NombreRep); });
    t.paso([&] { control.SelectionFormula = Formula; });
    for (std::size_t k = 0; k < TituloParametro.size(); ++k)
        if (TituloParametro[k])
            t.paso([&] { control.Formulas[std::int16_t(k)] = *TituloParametro[k]; });
    for (qsizetype i = 0; i < orden.size(); ++i)
        t.paso([&] {
            // Checked before the cast to 16 bits, which could not hold a larger index.
            if (i > 32767)
                ErroresVB::desborde();
            control.SortFields[std::int16_t(i)] = orden[i];
        });
    std::array<QString, 3> nombres;
    for (std::size_t i = 0; i < subinformes.size(); ++i)
        nombres[i] = subinformes[i].trimmed();
    t.paso([&] {
        Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
        const auto destino = c.Destino;
        const QStringList formulas = c.Formulas;
        // Restores the shared component when the step ends, also by an exception, so a retry or
        // another report doesn't inherit this run's values. The saved formulas are held by
        // reference and must be declared before this object.
        struct Restaura {
            Reportes::ComponenteReporte &c;
            std::int16_t destino;
            const QStringList &formulas;
            ~Restaura()
            {
                c.Destino = destino;
                c.Formulas = formulas;
            }
        } restaura{c, destino, formulas};
        c.Destino = control.Destino;
        c.Formulas = comoLista(control.Formulas);
        const Reportes::DocumentoReporte d = c.Maquetar(control.ReportFileName, comoLista(control.SortFields),
                                                        control.SelectionFormula, {}, nombres);
        c.Enviar(d);
    });
}

void PrnOtrasFormulas(ControlReporte &control, const QStringList &Formulas, std::int16_t PosInicial)
{
    // Held wider than the 16-bit index so that going past 32767 is noticed: from 32766, two texts
    // are written and a third raises the error. Entries already written stay.
    int posicion = PosInicial;
    try {
        for (const QString &f : Formulas) {
            if (posicion > 32767)
                ErroresVB::desborde();
            control.Formulas[std::int16_t(posicion)] = f;
            ++posicion;
        }
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso al operador - OtrasFormulas"));
    }
}

} // namespace Romaneo
