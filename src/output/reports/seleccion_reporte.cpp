/*
 * Chooses, by document type, the report file with its copies and the formula that selects its
 * rows. ReportePorClase runs the first branch whose list holds the type code and leaves the
 * selection as it came when none does. Some branches add to the formula the caller brought and
 * others replace it, so the two must not be mixed up when a type is moved. Text values are quoted
 * by one pair of helpers before they enter a formula.
 */
#include "output/reports/seleccion_reporte.h"

#include "document/servicios/impresora_comprobante.h"
#include "startup/arranque.h"
#include "util/soporte.h"

namespace Reportes {

namespace {

bool unoDe(const QString &valor, std::initializer_list<const char *> lista)
{
    for (const char *e : lista)
        if (valor.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// D'A becomes 'D''A': inner quotes are doubled, then the whole is enclosed.
QString comillas(const QString &valor)
{
    return u'\'' + ValorFormula(valor) + u'\'';
}

} // namespace

// The first condition stands alone and later ones are joined with AND, so no caller has to check
// for an empty formula. The condition itself goes in as given, blanks included.
void AgregaCondicion(QString &formula, const QString &condicion)
{
    const QString f = formula.trimmed();
    formula = f + (f.isEmpty() ? QString() : QStringLiteral(" AND ")) + condicion;
}

// Doubles the quotes but adds none around the value; comillas() does both.
QString ValorFormula(const QString &valor)
{
    QString v = valor;
    return v.replace(u'\'', QStringLiteral("''"));
}

void ReportePorClase(SeleccionClase &s)
{
    const QString tc = s.TC.trimmed();
    const QString id = s.IdComprobante.trimmed();
    // The letter is the 13th character: "000100001234A" gives A, so type FC asks for "FC-A". It is
    // read from the untrimmed text, where leading blanks would shift it. A shorter number gives an
    // empty letter and the name "FC-".
    const QString letra = s.IdComprobante.mid(12, 1);
    const QString tc4 = ToziJix2::CodigoTipoComprobante(s.TC);
    const QString estacion = ModGlobal::ClaveEstacionImpresion();
    const QString complemento = ValorFormula(s.IdComplemento);
    const bool todos = s.TodosLosComprobantes;
    // A reference: each change to it is at once a change of the caller's selection.
    QString &f = s.FormulaSeleccion;
    // report N: the file of the name, with the four copies.
    const auto reporte = [&](const QString &nombre, const QString &usuario = QString(),
                             const QString &documento = QString()) {
        // Overwrites s.Reporte, so a branch that depends on the name the caller brought must test
        // it before this call.
        s.Reporte = ModGlobal::NombreReporte(nombre, usuario, &s.Archivos, documento);
    };
    const QString porLetra = tc + u'-' + letra;
    // Sets the first sort field and keeps the rest. An empty text is stored as well, which clears
    // the first place without moving the others.
    const auto primerOrden = [&](const QString &campo) {
        if (s.OrdenCampos.isEmpty())
            s.OrdenCampos << campo;
        else
            s.OrdenCampos[0] = campo;
    };

    if (unoDe(tc, {"OT", "PR", "RM", "FC", "FCE", "NC", "NCFP", "ND", "FP", "NP", "GF", "TK", "TKFC", "REC",
                   "EEFC", "EENC", "EEND"})) {
        // Read now because reporte() below replaces the name.
        const bool ot2 = s.Reporte.trimmed().compare(u"OT2", Qt::CaseInsensitive) == 0;
        AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.TC} = ") + comillas(tc4));
        // With all documents asked for, only the type condition remains; otherwise number,
        // complement and workstation narrow it to the work rows of one document.
        if (!todos)
            AgregaCondicion(f, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                                   QStringLiteral(" AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + complemento +
                                   QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = ") + comillas(estacion));
        // The only branch that hands the document's number to NombreReporte, which needs it for
        // the choices that depend on the document and not just on the name.
        reporte(porLetra, QString(), id);
        if (ot2) {
            const auto dos = [](QString &archivo) {
                // Cuts the last four characters and adds the new ending: "FC-A.rpt" becomes
                // "FC-A2.rpt". It counts on the name ending in a dot and three letters.
                archivo = archivo.left(archivo.size() - 4) + QStringLiteral("2.rpt");
            };
            dos(s.Reporte);
            for (QString &a : s.Archivos)
                dos(a);
        }
    } else if (unoDe(tc, {"OP"})) {
        AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.TC} = ") + comillas(tc4));
        if (!todos)
            AgregaCondicion(f, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) + u' ');
        primerOrden(QStringLiteral("+{V_Mv_CpteInsumos.Id}"));
        reporte(porLetra);
    } else if (unoDe(tc, {"PE"})) {
        // No condition is added for this type; the formula stays as the caller gave it.
        primerOrden(QString());
        reporte(QStringLiteral("ParteConsumoPE"));
    } else if (unoDe(tc, {"IR"})) {
        AgregaCondicion(f, QStringLiteral(" {V_MV_STOCK.TC} = 'IR'"));
        if (!todos)
            AgregaCondicion(f, QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = ") + comillas(id) + u' ');
        primerOrden(QString());
        reporte(QStringLiteral("IR-OC"));
    } else if (unoDe(tc, {"PEC", "PECO", "PEBA", "PEBR"})) {
        // The four codes differ only in the report they print: the rows are selected under type
        // PE. The number is always required here, even when all documents are asked for.
        AgregaCondicion(f, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                               QStringLiteral(" AND {V_MV_CPTE.TC} = 'PE'"));
        const char *nombre = unoDe(tc, {"PEC"})    ? "COMANDA"
                             : unoDe(tc, {"PECO"}) ? "COMANDA_COCINA"
                             : unoDe(tc, {"PEBA"}) ? "COMANDA_BAR"
                                                   : "COMANDA_BAR2";
        reporte(QString::fromLatin1(nombre));
        // Only PEC is sent to the printer by the default destination; the other three leave
        // DestinoImpresora as it was.
        if (unoDe(tc, {"PEC"}) && s.DestinoDefault.compare(u"Impresora", Qt::CaseInsensitive) == 0)
            s.DestinoImpresora = true;
    } else if (unoDe(tc, {"T3"})) {
        if (!todos) {
            // Starts the formula anew, dropping what the caller brought, then wraps it with the
            // type OT. When all documents are asked for, the caller's formula stays.
            f = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) + u' ';
            f = QStringLiteral("({v_mv_cpte.tc} = 'OT') and (") + f + u')';
        }
        reporte(QStringLiteral("RP_MV_3ros"), ModGlobal::gSeccionIni);
    } else if (unoDe(tc, {"LQ"})) {
        f = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
            QStringLiteral(" AND {V_MV_CPTE.TC} = 'OT'");
        reporte(QStringLiteral("RP_Liq_Com"), ModGlobal::gSeccionIni);
    } else if (unoDe(tc, {"STK5", "STK7"})) {
        // This one name is kept exactly as the caller set it, with its copies; any other is looked
        // up by type and letter.
        if (s.Reporte.compare(u"STK5CLIENTE", Qt::CaseInsensitive) != 0)
            reporte(porLetra);
    } else if (unoDe(tc, {"OPG"})) {
        f = QStringLiteral("{V_MV_CPTE.TC} = ") + comillas(tc4);
        // The four RET names keep the file they came with and select by type and number alone.
        // Other reports take the file by letter and also filter by the user of the work rows.
        if (!unoDe(s.Reporte, {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS"})) {
            reporte(porLetra);
            if (!todos)
                AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                                       QStringLiteral(" and {AUX_MV_CPTE.USUARIO} = ") +
                                       comillas(ModGlobal::gSeccionIni));
        } else if (!todos) {
            AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id));
        }
    } else if (unoDe(tc, {"PG", "PGFP"})) {
        // Here the RET names are looked up through NombreReporte, unlike in the OPG branch, and
        // select from V_MV_CPTE. Everything else prints LiqOPG from the work table AUX_MV_CPTE,
        // filtered by user even when all documents are asked for.
        if (unoDe(s.Reporte, {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS"})) {
            f = QStringLiteral("{V_MV_CPTE.TC} = ") + comillas(tc4);
            if (!todos)
                AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id));
            reporte(s.Reporte);
        } else {
            f = QStringLiteral("{AUX_MV_CPTE.TC} = ") + comillas(tc4);
            AgregaCondicion(f, QStringLiteral("{AUX_MV_CPTE.USUARIO} = ") + comillas(ModGlobal::gSeccionIni));
            if (!todos)
                AgregaCondicion(f, QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                                       QStringLiteral(" AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + complemento);
            reporte(QStringLiteral("LiqOPG"));
        }
    } else if (unoDe(tc, {"CB", "CBCT", "CBFP"})) {
        AgregaCondicion(f, QStringLiteral(" {AUX_MV_CPTE.TC} = ") + comillas(tc4));
        AgregaCondicion(f, QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                               QStringLiteral(" AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + complemento);
        AgregaCondicion(f, QStringLiteral(" {AUX_MV_CPTE.USUARIO} = ") + comillas(ModGlobal::gSeccionIni));
        // Replaces the whole sort list with one empty field, where primerOrden would have kept the
        // later ones.
        s.OrdenCampos = QStringList{QString()};
        reporte(porLetra);
    } else if (unoDe(tc, {"AutOt"})) {
        // The rows are stored under the type of OT, so the code is taken from that and not from
        // the document's own type.
        AgregaCondicion(f, QStringLiteral(" {V_MV_CPTE.TC} = ") +
                               comillas(ToziJix2::CodigoTipoComprobante(QStringLiteral("OT"))));
        if (!todos)
            AgregaCondicion(f, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                                   QStringLiteral(" AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + complemento +
                                   QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = ") + comillas(estacion));
        primerOrden(QStringLiteral("+{Aux_Mv_Cpte.ID}"));
        reporte(QStringLiteral("AutOT"));
        // Overrides the files found for the copies: all four print the main report.
        s.Archivos.fill(s.Reporte);
    } else if (unoDe(tc, {"RMC", "OC", "FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "FPC", "LQCO"})) {
        // Purchase types select from C_MV_CPTE and compare the type code as given, trimmed, not
        // the converted one used in the V_MV_CPTE conditions. One number is always selected.
        AgregaCondicion(f, QStringLiteral("{C_MV_CPTE.IDCOMPROBANTE} = ") + comillas(id) +
                               QStringLiteral(" AND {C_MV_CPTE.TC} = ") + comillas(tc));
        reporte(porLetra);
    }
}

} // namespace Reportes
