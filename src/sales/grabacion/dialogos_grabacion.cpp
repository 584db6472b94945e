// The dialogs of the save command without their windows: the transmission system of a MiPyME
// credit document, and the delivery data (field check, lookups, accept).
#include "sales/grabacion/dialogos_grabacion.h"
#include "db/db_dll.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/texto_guardable.h"

namespace Ventas {

namespace {

// Shared by the field check and the accept button, so both judge a date by the same range.
bool esFechaReparto(const QString &texto)
{
    return AyudasVentas::fechaEnRango(texto).has_value();
}

void avisoReparto(OperadorGrabacion *operador, const QString &texto)
{
    (operador ? *operador : operadorSinFormulario())
        .Mensaje(texto, vbOKOnly + vbCritical, QStringLiteral("Aviso al operador..."));
}
// Decodes the literal as UTF-8, which keeps accented letters such as the one in "válida" intact.
void avisoReparto(OperadorGrabacion *operador, const char *texto)
{
    avisoReparto(operador, QString::fromUtf8(texto));
}

// The field to return has to be set on the shared search object before the search, and the choice
// is read back from that same object. Grouping lists each zone once.
QString zonaDeCuentas()
{
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = QStringLiteral("zona");
    QString busqueda, where;
    c.ConsultaSearch(QStringLiteral("select zona from ma_cuentasadic group by zona"), c.CmpsDevueltos,
                     QString(), busqueda, where);
    return c.ValorDevuelto.textoNoNulo();
}

// An empty clave means that no code came back, which Consultar treats as nothing chosen.
QString codigoDeTabla(const QString &tabla)
{
    QString tb = tabla, descripcion, clave, otra;
    Def_QConsulta::ConsultaTabla(tb, descripcion, clave, otra, true, QString());
    return clave;
}

} // namespace

void FrmDatosReparto::Carga()
{
    // Relies on the indexes from FechaEntrega to Chofer being consecutive.
    for (int i = FechaEntrega; i <= Chofer; ++i)
        TxtFields[std::size_t(i)] = TxtFields[std::size_t(i)].trimmed();
}

// The result is left in lHayError, cleared on entry, so an index out of range counts as no error.
// Control characters are refused in every box before the text can reach the database; beyond that,
// only the driver and the delivery date have checks of their own.
void FrmDatosReparto::CampoValida(int indice)
{
    lHayError = false;
    if (indice < 0 || indice >= int(TxtFields.size()))
        return;
    const QString texto = TxtFields[std::size_t(indice)];
    if (ModGlobal::TieneCaracterDeControl(texto)) {
        lHayError = true;
        avisoReparto(operador, ModGlobal::MensajeCaracterDeControl);
        return;
    }
    ModGlobal::TrampaErrores t(QStringLiteral("CAMPO_VALIDA"),
                               [](const ErrorVB &e, const std::optional<QString> &r) {
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
                               });
    if (indice == Chofer) {
        // A blank driver is valid here; whether one is required is decided in CmdAceptar_Click.
        if (texto.trimmed().isEmpty()) {
            LblChofer = QStringLiteral("...");
            return;
        }
        ADODB::Recordset rs;
        bool existe = false;
        t.paso([&] {
            existe = gDB_Dll().ExisteEnTabla(QStringLiteral("MA_CHOFERES"), texto, QStringLiteral("CODIGO"),
                                             &rs, Valor(8), QString(), true);
        });
        // After a failed lookup existe is still false, so going on would report the driver as
        // missing when the table was never properly consulted.
        if (!t.ok())
            return;
        if (existe) {
            t.paso([&] {
                LblChofer =
                    ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("apellido")).Value()).textoNoNulo() +
                    u' ' + ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Nombres")).Value()).textoNoNulo();
            });
        } else {
            lHayError = true;
            avisoReparto(operador, "El Chofer informado no Existe!!!");
        }
        // Reached whether or not the driver was found, so the recordset is closed in both cases.
        gDB_Dll().CierraRecordset(rs);
    } else if (indice == FechaEntrega) {
        if (!texto.trimmed().isEmpty() && !esFechaReparto(texto)) {
            lHayError = true;
            avisoReparto(operador, "La Fecha Ingresada no es válida!!!");
        }
    }
}

// Records the box before looking at the key, because Consultar works on Actual. True means that
// the key leaves the box and its content passed the check.
bool FrmDatosReparto::TeclaEnCampo(int indice, int KeyCode)
{
    Actual = indice;
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return false;
    CampoValida(indice);
    return !lHayError;
}

// The box's tag picks the lookup: FECHA asks for a date, ZONA lists zones, and any other text is
// taken as a table name. An empty tag or an empty answer returns false and leaves the box as it
// was.
bool FrmDatosReparto::Consultar()
{
    if (Actual < 0 || Actual >= int(TxtFields.size()))
        return false;
    const QString tag = QString::fromLatin1(Tag[std::size_t(Actual)]);
    if (tag.isEmpty())
        return false;
    QString valor;
    if (tag == u"FECHA")
        valor = consultas.PideFecha ? consultas.PideFecha() : ToziJix2::PideFecha();
    else if (tag == u"ZONA")
        valor = consultas.Zona ? consultas.Zona() : zonaDeCuentas();
    else
        valor = consultas.Tabla ? consultas.Tabla(tag) : codigoDeTabla(tag);
    if (valor.trimmed().isEmpty())
        return false;
    TxtFields[std::size_t(Actual)] = Actual == FechaEntrega ? valor : valor.trimmed();
    return true;
}

// Repeats the checks because accepting does not depend on a box having been left first. Aceptar is
// set only after all of them pass, and each refusal has already told the operator why.
bool FrmDatosReparto::CmdAceptar_Click()
{
    // A box typed and accepted at once holds no control character either.
    for (int i = 0; i < int(TxtFields.size()); ++i)
        if (ModGlobal::TieneCaracterDeControl(TxtFields[std::size_t(i)])) {
            // Actual is left pointing at the first offending box.
            Actual = i;
            avisoReparto(operador, ModGlobal::MensajeCaracterDeControl);
            return false;
        }
    const QString fecha = TxtFields[FechaEntrega].trimmed();
    if (!fecha.isEmpty() && !esFechaReparto(fecha)) {
        (operador ? *operador : operadorSinFormulario())
            .Mensaje(QStringLiteral("Fecha Incorrecta"), vbOKOnly + vbInformation,
                     QStringLiteral("Atención"));
        return false;
    }
    const QString chofer = TxtFields[Chofer].trimmed();
    if (chofer.isEmpty()) {
        const QString obligatorio = consultas.cfg
                                        ? consultas.cfg(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO"))
                                        : ModGlobal::Cfg(QStringLiteral("CHOFER_OBLIGATORIO_REPARTO"));
        // Only "SI" makes the driver compulsory, ignoring case and outer spaces, so " si " counts
        // while an empty setting leaves the driver optional.
        if (obligatorio.trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
            (operador ? *operador : operadorSinFormulario())
                .Mensaje(QStringLiteral("Debe informar el chofer/reparto!"), vbOKOnly + vbInformation,
                         QStringLiteral("Aviso"));
            return false;
        }
    } else {
        // A driver typed and accepted at once is checked as leaving his box checks him.
        CampoValida(Chofer);
        if (lHayError)
            return false;
    }
    Aceptar = true;
    return true;
}

// ---- The transmission system dialog ----------------------------------------------------------

FrmSistemaDeTransmisionFacturaDeCredito::FrmSistemaDeTransmisionFacturaDeCredito(const QString &Preseleccion)
    : pSistemaDeTransmisionMiPymeFCE(Preseleccion)
{
    // The hundred spaces separate the description from the code at the end of each entry, which
    // the other steps read back from the last four characters.
    const QString relleno(100, u' ');
    List << QStringLiteral("TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA") + relleno +
                QStringLiteral("SCA")
         << QStringLiteral("AGENTE DE DEPOSITO COLECTIVO") + relleno + QStringLiteral("ADC");
    const QString codigo = Preseleccion.trimmed();
    if (codigo.isEmpty())
        return;
    // A preselection that matches no entry ends with nothing selected, whereas a blank one
    // returned above and left ListIndex at its initial value.
    ListIndex = -1;
    // Both sides are trimmed and compared without case: the second entry ends in " ADC", so "adc"
    // selects index 1.
    for (qsizetype i = 0; i < List.size(); ++i)
        if (List.at(i).right(4).trimmed().compare(codigo, Qt::CaseInsensitive) == 0) {
            ListIndex = int(i);
            break;
        }
}

// With no valid selection the preselected code is kept and the dialog still counts as accepted. A
// selected code is stored with its four characters untrimmed, so the first entry gives " SCA" with
// a leading space.
void FrmSistemaDeTransmisionFacturaDeCredito::Aceptar()
{
    if (ListIndex >= 0 && ListIndex < List.size())
        pSistemaDeTransmisionMiPymeFCE = List.at(ListIndex).right(4);
    pAcepto = true;
}

void FrmSistemaDeTransmisionFacturaDeCredito::Cancelar()
{
    pAcepto = false;
}

} // namespace Ventas
