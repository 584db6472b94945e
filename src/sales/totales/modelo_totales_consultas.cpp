// The totals dialog's lookup key (payment-means accounts, banks, and on a supplier document the
// cheques held in portfolio), the entry of a portfolio cheque into the current payment line, and
// whether the payment grid holds a payment.

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "lookup/lib_clscons3.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/totales/consulta_cuentas_mp.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"

namespace Ventas {

using namespace ModMediosDePago;

namespace {

using AyudasVentas::igualRecortado;

// The cheques in portfolio, oldest due date first.
const char *const ConsultaCheques =
    " SELECT V_ChequesEnCartera.VENCIMIENTO,V_ChequesEnCartera.IMPORTE,V_ChequesEnCartera.IdBanco AS Banco, "
    " ISNULL(V_ChequesEnCartera.CuentaOrigen,V_ChequesEnCartera.CUENTA) AS "
    "Cuenta,ISNULL(MA_CUENTAS1.DESCRIPCION, "
    "MA_CUENTAS.DESCRIPCION) AS cDescripcion, "
    " V_ChequesEnCartera.NroComprobanteBancario, V_ChequesEnCartera.ChPropio FROM V_ChequesEnCartera LEFT "
    "OUTER "
    "JOIN MA_CUENTAS MA_CUENTAS1 ON V_ChequesEnCartera.CuentaOrigen = MA_CUENTAS1.CODIGO LEFT "
    " Outer Join MA_CUENTAS ON V_ChequesEnCartera.Cuenta = MA_CUENTAS.Codigo ORDER BY "
    "V_ChequesEnCartera.VENCIMIENTO";

using AyudasVentas::campoDe;

// One column of the first row whose key column, trimmed, equals the trimmed value (bound); "" when
// there is none.
QString datoPorClave(const char *sql, const QString &clave)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString texto = QString::fromLatin1(sql);
    db.AbrirRecordsetConParametros(texto, rs, {Valor(clave.trimmed())});
    QString r;
    if (rs.State() != ADODB::adStateClosed && !rs.Eof())
        r = rs.Fields(0).Value().textoNoNulo();
    db.CierraRecordset(rs);
    return r;
}

} // namespace

void ModeloTotales::CmdConsultar()
{
    CajaTexto *editor = caja(mTxtActivo);
    if (!editor)
        return;
    const QString tag = editor->Tag;
    Lib_ClsCons3 &c = gLib_ClsCons3();
    if (!c.CmpsDevueltos)
        c.CmpsDevueltos = nuevaColeccion();
    QString busqueda, where;
    QString valor;
    if (tag.isEmpty()) {
        valor = ModGlobal::ConsultaCuentasMedioDePago();
    } else if (igualRecortado(tag, "Serie")) {
        if (!pEsProveedores)
            return;
        c.CampoDevuelto = QStringLiteral("NROCOMPROBANTEBANCARIO");
        c.CmpsDevueltos->append(Valor(QStringLiteral("Banco")));
        c.CmpsDevueltos->append(Valor(QStringLiteral("ChPropio")));
        c.ConsultaSearch(QString::fromLatin1(ConsultaCheques), c.CmpsDevueltos, QString(), busqueda, where,
                         QString(), false, QString());
        QString numero = c.ValorDevuelto.textoNoNulo();
        if (numero.isEmpty())
            return;
        QString banco;
        if (c.Valores && !c.Valores->isEmpty())
            banco = c.Valores->first().textoNoNulo();
        AgregaCheque(banco, numero);
        if (!numero.trimmed().isEmpty()) {
            editor->Text = MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), ColCpte);
            int abajo = 40;
            txtEdit2_KeyDown(abajo, 0);
            int insertar = 45;
            txtEdit2_KeyDown(insertar, 0);
        }
        return;
    } else if (igualRecortado(tag, "V_TA_BANCOS")) {
        c.CampoDevuelto = QStringLiteral("IDBANCO");
        c.ConsultaSearch(QStringLiteral("SELECT DESCRIPCION,IDBANCO FROM V_TA_BANCOS ORDER BY DESCRIPCION"),
                         c.CmpsDevueltos, QString(), busqueda, where, QString(), false, QString());
        valor = c.ValorDevuelto.textoNoNulo().trimmed();
    } else {
        // The due date has no lookup of its own.
        return;
    }
    editor->Text = valor.trimmed();
    if (editor == &txtEdit2) {
        txtEdit2.Visible = true;
        SetFocus(QStringLiteral("txtEdit2"));
        int enter = 13;
        txtEdit2_KeyDown(enter, 0);
    }
}

void ModeloTotales::AgregaCheque(QString &CodBanco, QString &NroCheque)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    if (!ast::ExisteChequeEnCartera(CodBanco, NroCheque, rs, Moneda()))
        return;
    GrillaFlex &g = MSFlexGrid2;
    const int r = g.Row();
    const int guion = int(NroCheque.indexOf(QLatin1Char('-')));
    g.setTextMatrix(r, ColCodBanco, CodBanco);
    // A number without its dash goes whole into the number's cell.
    g.setTextMatrix(r, ColSerie, guion < 0 ? QString() : NroCheque.left(guion));
    g.setTextMatrix(r, ColNumero, guion < 0 ? NroCheque : NroCheque.mid(guion + 1));
    g.setTextMatrix(r, ColImporte, campoDe(rs, "Importe"));
    g.setTextMatrix(r, ColVencimiento, campoDe(rs, "VENCIMIENTO"));
    g.setTextMatrix(r, ColClearing, campoDe(rs, "Clearing"));
    g.setTextMatrix(
        r, ColBanco,
        datoPorClave("SELECT DESCRIPCION FROM V_TA_BANCOS WHERE LTRIM(RTRIM(IDBANCO)) = ?", CodBanco));
    g.setTextMatrix(r, ColCpte,
                    datoPorClave("SELECT CodigoOpcional FROM MA_CUENTAS WHERE LTRIM(RTRIM(Codigo)) = ?",
                                 campoDe(rs, "Cuenta")));
    g.setTextMatrix(r, ColCuentaOrigen, campoDe(rs, "CuentaOrigen"));
    g.setRows(g.Rows() + 1);
    int fila = 0;
    if (PagoCpteMPDuplicado(g.TextMatrix(r, ColCodBanco).trimmed(),
                            g.TextMatrix(r, ColSerie).trimmed() + g.TextMatrix(r, ColNumero).trimmed(),
                            fila)) {
        Dialogos::MsgBox(QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila ") +
                             QString::number(fila),
                         vbOKOnly);
        PagoCpteMPVaciaLinea(fila);
    }
}

bool ModeloTotales::CargoMediosDePago()
{
    bool cargo = false;
    ModGlobal::TrampaErrores t(QStringLiteral("CargoMediosDePago"),
                               [](const ErrorVB &e, const std::optional<QString> &r) {
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
                               });
    for (int i = 1; i < MSFlexGrid2.Rows() && !cargo && t.ok(); ++i)
        t.paso([&] { cargo = !MSFlexGrid2.TextMatrix(i, ColCpte).trimmed().isEmpty(); });
    return cargo;
}

} // namespace Ventas
