// The pending-differences form filled before the operator works on it: a new note prepared for a
// goods difference, or a stored note loaded for change.
#include "accounting/formulario/frmasientondproncpe.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"

namespace Contabilidad {

namespace {

constexpr ColorVB ColorGris = 0xE0E0E0;

// The one column of the first row of a bound query, as text; empty when there is none.
QString primerTexto(const QString &consulta, const QList<Valor> &valores)
{
    auto rs = gDB_Dll().gCnn().Execute(consulta, valores);
    if (!rs || rs->Eof())
        return QString();
    return ToziJix2::ValorNoNulo(rs->Fields(0).Value()).textoNoNulo();
}

} // namespace

void FrmAsientoNDPRoNCPE::GenerarNDPRoNCPE(bool NDPR, const Moneda &ImporteFCC, const Moneda &ImporteOC,
                                           const QString &Proveedor, const QString &concepto)
{
    mCuentaProveedor = Proveedor;
    // Must come before Form_Load, because Inicializa chooses the set of default accounts by
    // mDebeHaber.
    mDebeHaber = NDPR ? QStringLiteral("H") : QStringLiteral("D");
    if (!mCargado)
        Form_Load();
    TC = QStringLiteral("NCPE");
    CmbTC = {QStringLiteral("NC Pendiente")};
    CmbTCListIndex = 0;
    CmbTCEnabled = false;
    QString tc = TC, suc, nro, letra;
    bool modifica = false;
    ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(), ModGlobal::gUnidadNegocio,
                                 false);
    PonerTexto(Indice(QStringLiteral("CONCEPTO")), concepto);
    PonerTexto(Indice(QStringLiteral("SUCURSAL")), suc);
    PonerTexto(Indice(QStringLiteral("NUMERO")), nro);
    PonerTexto(Indice(QStringLiteral("LETRA")), letra);
    // `modifica` comes back from the numbering call and decides whether the operator may edit the
    // three parts of the number.
    for (const char *d : {"SUCURSAL", "NUMERO", "LETRA"})
        txtfields[std::size_t(Indice(QString::fromLatin1(d)))].Enabled = modifica;
    CampoNCPE &uno = txtfields[std::size_t(Indice(QStringLiteral("1")))];
    if (!NDPR) {
        // The supplier's code is fixed and the field locked. PonerTexto doesn't validate, so the
        // label is filled here with the supplier's name instead of an account description.
        PonerTexto(Indice(QStringLiteral("1")), Proveedor);
        uno.Enabled = false;
        lblFields[0] = primerTexto(
            QStringLiteral("SELECT RAZON_SOCIAL FROM VT_PROVEEDORES WHERE LTRIM(RTRIM(CODIGO)) = ?"),
            {Valor(Proveedor.trimmed())});
    } else {
        PonerTexto(Indice(QStringLiteral("1")), QString());
        uno.Enabled = true;
        lblFields[0].clear();
    }
    PonerTexto(Indice(QStringLiteral("FECHA")), FechaFac);
    // If the invoice is below the order, the difference is negative and goes into the form that
    // way; CampoValida refuses negative amounts when saving.
    const Moneda d = ImporteFCC - ImporteOC;
    if (!NDPR) {
        const double r = ToziJix2::TextoAImporte(TasaIVA).aDouble();
        PonerTexto(Indice(QStringLiteral("1D")), dinero(Moneda::desdeDouble((r / 100 + 1) * d.aDouble())));
        PonerTexto(Indice(QStringLiteral("2H")), dinero(d));
    } else {
        PonerTexto(Indice(QStringLiteral("1H")), dinero(d));
        PonerTexto(Indice(QStringLiteral("2D")), dinero(d));
    }
    txtfields[std::size_t(Indice(QStringLiteral("LETRA")))].Enabled = modifica;
    const QString iva = ModGlobal::Cfg(QStringLiteral("CuentaDifMercaderiaIVA"));
    PonerTexto(Indice(QStringLiteral("12")), iva);
    lblFields[11] =
        primerTexto(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE LTRIM(RTRIM(CODIGO)) = ?"),
                    {Valor(iva.trimmed())});
}

// Loads a stored note in stages: read every row, check that they fit, fill the header, then
// confirm the lines one by one. `IdCpte` is positional, with 4 characters of branch, 8 of number
// and 1 of letter: "000100000123A" splits into "0001", "00000123" and "A".
void FrmAsientoNDPRoNCPE::CargarParaModificar(const QString &, const QString &IdCpte)
{
    ModGlobal::Trampa t(std::nullopt, manejadorDatos());
    Documento::PasosCampo paso(t);
    struct Fila {
        QString Cuenta, DebeHaber, Importe;
        bool esIva = false;
    };
    std::vector<Fila> filas;
    ADODB::Recordset rs;
    CierreRecordset cierre(rs);
    paso([&] {
        TC = QStringLiteral("NCPE");
        CmbTC = {QStringLiteral("NC Pendiente")};
        // Set before any field is validated, so that CampoValida doesn't report the note being
        // loaded as already entered.
        mModificando = true;
        if (!mCargado)
            Form_Load();
        CmbTCListIndex = 0;
        CmbTCEnabled = false;
    });
    paso([&] { txtfields[std::size_t(Indice(QStringLiteral("1H")))].Enabled = true; });
    paso([&] {
        QString sql = QStringLiteral(
            "SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
            "LETRA = ? ORDER BY SECUENCIA");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(TC), Valor(IdCpte.mid(0, 4)), Valor(IdCpte.mid(4, 8)), Valor(IdCpte.mid(12, 1))});
        if (rs.State() == ADODB::adStateClosed)
            throw ErrorVB(3704, QStringLiteral("No se pudo leer el asiento de la nota"), QString());
    });
    // Reads from the row on which `rs` stands at the moment of the call, so the order of calls and
    // MoveNext matters.
    const auto texto = [&](const char *columna) {
        return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(columna)).Value()).textoNoNulo();
    };
    bool hayFilas = false;
    paso([&] {
        if (rs.State() == ADODB::adStateClosed || rs.Eof())
            return;
        hayFilas = true;
        FechaFac = Regional::textoFecha(rs.Fields(QStringLiteral("fecha")).Value().CDate());
        UnegFac = texto("UNegocio");
        AstNumero = texto("numero asiento");
        // Header values are taken from the first row and must be read before the loop below, which
        // leaves the recordset past its last row.
        const QString lado = texto("DEBE-HABER");
        const QString cabecera = texto("CabCuenta");
        const QString detalle = texto("Detalle");
        const QString motivo = texto("idMotivo").trimmed();
        const int estado = int(ToziJix2::TextoAImporte(texto("Estado")).aDouble());
        // All rows are copied before any is shown. This allows the size check to come first, and a
        // note that doesn't fit leaves the fields' texts alone.
        for (; !rs.Eof(); rs.MoveNext())
            filas.push_back(
                {texto("Cuenta"), texto("DEBE-HABER").trimmed(), texto("Importe"),
                 texto("NroCai").trimmed().compare(QLatin1String("ESIVA"), Qt::CaseInsensitive) == 0});
        // The rows go to lines 1, 2, ... in order, the VAT row to line 12.
        bool iva = false;
        // The whole list is searched first because the VAT row may come after the ordinary rows
        // whose limit it changes.
        for (const Fila &f : filas)
            iva = iva || f.esIva;
        // Row k goes to line k + 1, and a VAT row still uses up its position. Eleven ordinary rows
        // followed by VAT fit; twelve ordinary rows plus VAT don't, since the twelfth would land
        // on the VAT line. Without VAT, twelve ordinary rows fit.
        for (std::size_t k = 0; k < filas.size(); ++k)
            if (!filas[k].esIva && (k + 1 > std::size_t(Lineas) || (iva && k + 1 == std::size_t(Lineas)))) {
                Dialogos::MsgBox(
                    QStringLiteral("La nota tiene más líneas de asiento que las doce del formulario: "
                                   "no se puede cargar para modificar."),
                    vbExclamation + vbOKOnly, QStringLiteral("Atención!!!"));
                filas.clear();
                hayFilas = false;
                return;
            }
        mDebeHaber = lado;
        mCuentaProveedor = cabecera;
        PonerTexto(Indice(QStringLiteral("SUCURSAL")), IdCpte.mid(0, 4));
        PonerTexto(Indice(QStringLiteral("NUMERO")), IdCpte.mid(4, 8));
        PonerTexto(Indice(QStringLiteral("LETRA")), IdCpte.mid(12, 1));
        PonerTexto(Indice(QStringLiteral("FECHA")), FechaFac);
        PonerTexto(Indice(QStringLiteral("CONCEPTO")), detalle);
        PonerTexto(Indice(QStringLiteral("Motivo")), motivo);
        for (const char *d : {"SUCURSAL", "NUMERO", "LETRA", "FECHA"})
            txtfields[std::size_t(Indice(QString::fromLatin1(d)))].Enabled = false;
        txtfields[std::size_t(Indice(QStringLiteral("CONCEPTO")))].Enabled = true;
        // The stored state serves directly as the list position, since each item of dpdEstadoNuevo
        // sits at the index of its own number.
        dpdEstadoNuevoListIndex = estado;
    });
    // A note without rows that raised no abandoning error goes on: the loop below has nothing to
    // do, and the colours are still set.
    if (!hayFilas && t.abandonada())
        return;
    // The form is not shown yet: confirming a line moves no focus.
    mCargando = true;
    for (std::size_t k = 0; k < filas.size() && !paso.terminada(); ++k) {
        const Fila &f = filas[k];
        const QString n = f.esIva ? QString::number(Lineas) : QString::number(k + 1);
        paso([&] {
            const int cuenta = Indice(n);
            PonerTexto(cuenta, f.Cuenta);
            // Enter validates the account, which fills its description, before the amount is
            // written. The amount's field is the line plus the stored side: the second row with
            // "H" goes to "2" and "2H".
            txtfields_KeyDown(cuenta, 13, 0);
            PonerTexto(Indice(n + f.DebeHaber), f.Importe);
        });
    }
    // Cleared before the early return, or siguienteCampo would go on ignoring every request to
    // move the focus.
    mCargando = false;
    if (t.abandonada())
        return;
    HabilitaDebeHaber();
}

void FrmAsientoNDPRoNCPE::HabilitaDebeHaber()
{
    CampoNCPE &debe = txtfields[std::size_t(Indice(QStringLiteral("1D")))];
    CampoNCPE &haber = txtfields[std::size_t(Indice(QStringLiteral("1H")))];
    if (mDebeHaber.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0) {
        txtfields[std::size_t(Indice(QStringLiteral("1")))].Enabled = true;
        debe.Enabled = true;
        debe.BackColor = ColorGris;
        haber.Enabled = true;
        haber.BackColor = ColorBlanco;
    } else if (mDebeHaber.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0) {
        debe.Enabled = true;
        debe.BackColor = ColorBlanco;
        haber.Enabled = false;
        haber.BackColor = ColorGris;
    } else {
        debe.Enabled = true;
        debe.BackColor = ColorGris;
        haber.Enabled = false;
        haber.BackColor = ColorGris;
    }
}

} // namespace Contabilidad
