// The romaneo station's header fields (their checks by DataField, the keys that accept them, their
// colours) and the lookup of the active field: troops, categories and the cell editor's articles.
#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include "db/db_dll.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "util/scripts.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include <array>

namespace Romaneo {

namespace {

// Both arrays are read with the same index that textoCampo switches on, so their order has to
// follow the Campo values. An empty tag means that the field has no lookup.
constexpr std::array<const char *, 4> DataFields{"idtropa", "secuencia", "kilos", "Categoria"};
constexpr std::array<const char *, 4> Tags{"V_MV_TROPA_PLANILLA", "", "", "V_TA_FAMILIAS"};
constexpr ColorVB Blanco = 0xFFFFFF, Negro = 0;
// Troops of the lookup dated within these many days of the server's date.
constexpr int DiasDeTropas = 200;

} // namespace

QString EstacionRomaneo::DataField(int indice)
{
    // An index out of range gives an empty name, which matches no branch of CampoValida.
    return indice >= 0 && indice < int(DataFields.size())
               ? QString::fromLatin1(DataFields[std::size_t(indice)])
               : QString();
}

QString EstacionRomaneo::Tag(int indice)
{
    return indice >= 0 && indice < int(Tags.size()) ? QString::fromLatin1(Tags[std::size_t(indice)])
                                                    : QString();
}

// Hands out the view's own text by reference, so an assignment through it changes the field. An
// index other than the three named ones ends at the category, which is why ConsultaCampo sorts out
// Campo::Editor before it writes.
QString &EstacionRomaneo::textoCampo(int indice)
{
    switch (indice) {
    case Campo::Tropa:
        return vista.txtTropa;
    case Campo::Secuencia:
        return vista.txtSecuencia;
    case Campo::Kilos:
        return vista.txtKilos;
    default:
        return vista.txtCategoria;
    }
}

ColorVB EstacionRomaneo::ColorFondoCampo(int indice, bool conFoco)
{
    if (indice == Campo::Kilos)
        return Negro; // the scale's display
    return conFoco ? ColorVB(ModGlobal::gColorFondoFoco) : Blanco;
}

bool EstacionRomaneo::txtfields_KeyDown(int indice, int KeyCode)
{
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return false;
    // The outcome comes back through the member ErrorValidacion, which CampoValida resets at its
    // start. A refused field answers false here, like a key that does not leave the field.
    CampoValida(indice);
    if (ErrorValidacion)
        return false;
    // The troop's load and the weighing leave the focus where they put it.
    return indice != Campo::Tropa && indice != Campo::Kilos;
}

void EstacionRomaneo::CampoValida(int indice)
{
    ErrorValidacion = false;
    QString mensaje;
    // Each step below runs inside this trap, whose handler decides what an error does to the
    // field.
    ModGlobal::TrampaErrores t(QStringLiteral("CampoValida"),
                               [this](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   // Error 5 is passed over without a dialog and does not mark the
                                   // field as refused.
                                   if (e.Number == 5)
                                       return int(vbIgnore);
                                   const int r = ToziJix2::ManejaErrorConDialogo(e, rutina);
                                   // Any answer other than retry or ignore gives the step up, and
                                   // the field then counts as refused.
                                   if (r != vbRetry && r != vbIgnore)
                                       ErrorValidacion = true;
                                   return r;
                               });
    const QString valor = textoCampo(indice).trimmed();
    const QString nombre = DataField(indice);
    // The array holds "idtropa", so this match needs a comparison without regard to case.
    // Accepting the troop loads it, and accepting the kilos adds the weighing; a blank category is
    // accepted without a query.
    if (Textos::igualRecortado(nombre, "IdTropa")) {
        t.paso([&] { CmdCargar_Click(); });
    } else if (Textos::igualRecortado(nombre, "Kilos")) {
        t.paso([&] { CmdAgregar_Click(); });
    } else if (Textos::igualRecortado(nombre, "Categoria") && !valor.isEmpty()) {
        // Filled by ExisteEnTabla and read again below for the description, so it has to outlive
        // the step that does the search.
        ADODB::Recordset rs;
        bool existe = false;
        t.paso([&] {
            existe = gDB_Dll().ExisteEnTabla(QStringLiteral("V_TA_FAMILIAS"), valor,
                                             QStringLiteral("IdFamilia"), &rs, Valor(8), QString(), true);
        });
        // After an abandoned search existe is still false. Without this return the operator would
        // be told that the category does not exist, on top of the error already shown.
        if (t.abandonada())
            return;
        if (!existe) {
            mensaje = QStringLiteral("La categoria ingresada no existe!");
            ErrorValidacion = true;
        } else {
            t.paso([&] {
                vista.lblCategoria =
                    ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo();
            });
        }
    }
    // Set by the missing category alone; the focus goes back to that field so that it can be
    // corrected.
    if (!mensaje.isEmpty()) {
        Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
        vista.foco = indice;
    }
}

void EstacionRomaneo::ConsultaCampo()
{
    // The flag keeps a second request from starting a lookup while one is still running.
    if (m_enConsulta || CampoActivo == Campo::Ninguno)
        return;
    const QString tag = (CampoActivo == Campo::Editor ? txtEdit.Tag() : Tag(CampoActivo)).trimmed();
    if (tag.isEmpty())
        return;
    m_enConsulta = true;
    // The destructor clears the flag on every way out, including the early returns below.
    // Otherwise one abandoned lookup would block all later ones.
    struct Fin {
        bool &b;
        ~Fin() { b = false; }
    } fin{m_enConsulta};
    // Errors in the steps are ignored, so a failed step leaves its results as they were. That is
    // why the values are tested for null or blank before they are used.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ConsultaCampo"));
    // The field is remembered here, so the result goes where the lookup was started even if
    // CampoActivo changes during the search.
    const int campo = CampoActivo;
    const auto escribir = [&](const QString &v) {
        if (campo == Campo::Editor)
            txtEdit.setText(v);
        else
            textoCampo(campo) = v;
    };
    Lib_ClsCons3 &c = gLib_ClsCons3();
    QString busqueda, where;

    if (Textos::igualRecortado(tag, "V_MV_TROPA_PLANILLA")) {
        if (!c.CmpsDevueltos)
            c.CmpsDevueltos = nuevaColeccion();
        // The order matters: the troop comes back as value 0 and the sheet as value 1 in Valores.
        c.CmpsDevueltos->append(Valor(QStringLiteral("idTropa")));
        c.CmpsDevueltos->append(Valor(QStringLiteral("idPlanillaMatanza")));
        // The cut-off enters as a date value.
        QDateTime corte;
        t.paso([&] {
            // Midnight makes the whole first day of the range count, whatever the hour of its DTE.
            corte = QDateTime(ModGlobal::FechaServidor().date().addDays(-DiasDeTropas), QTime(0, 0));
        });
        // Holds one value for each "?" of the condition, so where and parametros have to change
        // together.
        QList<Valor> parametros{Valor(corte)};
        where =
            Edita
                ? QStringLiteral(" (IDPLANILLAMATANZA>0) and fechaDte>=? ")
                : QStringLiteral(" (IDPLANILLAMATANZA>0) and  fechahorafinromaneo is null and fechaDte>=? ");
        // In edit mode a troop number typed narrows the list to its rows; a text that is not one
        // leaves the edit-mode list.
        const QString typed = textoCampo(Campo::Tropa).trimmed();
        if (Edita && !typed.isEmpty())
            if (const auto nro = NumeroDeTropa(typed)) {
                where = QStringLiteral(" idtropa=? ");
                // Replaces the date instead of joining it: the narrowed condition has a single
                // placeholder, and a typed troop is found whatever its age.
                parametros = {Valor(*nro)};
            }
        c.Parametros = parametros;
        t.paso([&] {
            c.ConsultaSearch(QStringLiteral("SELECT IdTropa,Dte,Corral,IdPlanillaMatanza,fechahorafinromaneo,"
                                            "fechadte FROM VT_MV_TROPA "),
                             c.CmpsDevueltos, QString(), busqueda, where);
        });
        // Without returned values the troop and sheet on the view stay as they were.
        if (!c.Valores)
            return;
        QString tropa;
        // With both columns returned the sheet is shown too; with fewer, the troop comes from the
        // single value and the sheet label is left alone.
        if (c.Valores->size() >= 2) {
            tropa = c.Valores->at(0).textoNoNulo();
            vista.lblPlanilla = c.Valores->at(1).textoNoNulo();
        } else {
            tropa = c.ValorDevuelto.textoNoNulo();
        }
        if (tropa.trimmed().isEmpty())
            return;
        escribir(tropa.trimmed());
        // The same load that CampoValida starts, so a troop picked from the list needs no further
        // key.
        t.paso([&] { CmdCargar_Click(); });
    } else if (Textos::igualRecortado(tag, "V_TA_FAMILIAS")) {
        c.CampoDevuelto = QStringLiteral("IdFamilia");
        t.paso([&] {
            c.ConsultaSearch(
                QStringLiteral("SELECT idFamilia,Descripcion FROM V_TA_FAMILIAS WHERE (idfamilia<>'')"),
                c.CmpsDevueltos, QString(), busqueda, where);
        });
        // A blank code means that nothing was chosen, and the field keeps its text.
        const QString codigo = c.ValorDevuelto.textoNoNulo().trimmed();
        if (!codigo.isEmpty())
            escribir(codigo); // the description waits for the field's acceptance
    } else {
        QString tabla = tag, descripcion, clave, otra;
        // For any other tag, which the cell editor may carry, the tag itself is the table to
        // search and the chosen key comes back in clave.
        t.paso([&] { Def_QConsulta::ConsultaTabla(tabla, descripcion, clave, otra, true, QString()); });
        if (!clave.trimmed().isEmpty())
            escribir(clave.trimmed());
    }
}

} // namespace Romaneo
