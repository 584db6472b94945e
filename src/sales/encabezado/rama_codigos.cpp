/*
 * Checks the header's code fields against their code tables and adds the rules that go beyond the
 * table. The table's closures let the form refresh estado, then call one branch with the
 * LlamadaCampo, which carries the value in and takes any refusal out. MotivoVenta hands its second
 * check to a service, while Deposito may rewrite the article grid and remembers the warehouse for
 * the next call. ValidaMotivoImputacion stands apart from the class and queries the database for
 * the accounts of a motive.
 */
#include "sales/encabezado/rama_codigos.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "sales/comun/columnas_articulos.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// Columns of the articles grid the warehouse branch reads and writes.
constexpr int ColDeposito = 6;

// The text of a header field by DataField; empty for a field the form lacks.
QString textoCampoCodigos(const EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}

} // namespace

bool ValidaMotivoImputacion(const QString &motivo, QString &Mensaje, const EstadoVentas &f, bool proveedores)
{
    const QString lado = proveedores ? QStringLiteral("Compra") : QStringLiteral("Venta");
    if (motivo.trimmed().isEmpty()) {
        // Without a motive the imputation code alone decides, so the VAT condition is not looked
        // at.
        if (!textoCampoCodigos(f, "CodigoImputacion").trimmed().isEmpty())
            return true;
        Mensaje = QStringLiteral("Debe Informar el Motivo de %1 o el Codigo de Imputación").arg(lado);
        return false;
    }
    const QString condicion = ToziJix2::ClaveFija(textoCampoCodigos(f, "CONDICIONIVA").trimmed(), 4);
    const QString codigo = ToziJix2::ClaveFija(motivo.trimmed(), 4);
    QString sql =
        proveedores
            ? QStringLiteral("SELECT * FROM V_TA_INPUT_COMPRAS WHERE Condiva = ? AND IdMotivoCPRA = ?")
            : QStringLiteral("SELECT * FROM V_TA_INPUT_VADOZA WHERE Condiva = ? AND IdMotivoVta = ?");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(condicion), Valor(codigo)});
    const bool hay = !rs.Eof();
    gDB_Dll().CierraRecordset(rs);
    if (hay)
        return true;
    Mensaje = QStringLiteral("No se han informado Cuentas para asignar al Motivo de %1 especificado y la "
                             "condición de IVA Especificada... -Verifique las Tablas de Motivos de %1! ")
                  .arg(lado);
    return false;
}

RamasCodigos::RamasCodigos(ValidacionCampos &validacion) : v(validacion)
{
}

std::shared_ptr<RamasCodigos> RamasCodigos::instalar(ValidacionCampos &v)
{
    // Each closure holds a copy of this pointer, so the branches live as long as one closure
    // remains in the table.
    auto r = std::make_shared<RamasCodigos>(v);
    auto conEstado = [r](void (RamasCodigos::*rama)(LlamadaCampo &)) {
        return [r, rama](LlamadaCampo &c) {
            if (r->actualizaEstado)
                r->actualizaEstado(r->estado);
            ((*r).*rama)(c);
        };
    };
    v.registrarRama(9, conEstado(&RamasCodigos::MotivoVenta));
    v.registrarRama(10, conEstado(&RamasCodigos::SoloTabla));
    v.registrarRama(11, conEstado(&RamasCodigos::Deposito));
    v.registrarRama(19, conEstado(&RamasCodigos::SoloTabla));
    return r;
}

void RamasCodigos::MotivoVenta(LlamadaCampo &c)
{
    // The table check comes first, so the service is asked about a code that has already been
    // through it.
    c.ValidaCodigoTablaCampo();
    if (!servicios.ValidaMotivoVenta)
        return;
    QString mensaje;
    if (!servicios.ValidaMotivoVenta(c.valores.ValorCampo, mensaje))
        c.rechazar(mensaje);
}

void RamasCodigos::SoloTabla(LlamadaCampo &c)
{
    c.ValidaCodigoTablaCampo();
}

void RamasCodigos::Deposito(LlamadaCampo &c)
{
    c.ValidaCodigoTablaCampo();
    const QString valor = c.valores.ValorCampo;
    // The first warehouse accepted has nothing to replace and leaves the lines alone. Row 0 and
    // rows without an article code are skipped as well.
    if (valor.compare(estado.mUltimoDeposito, Qt::CaseInsensitive) != 0 &&
        !estado.mUltimoDeposito.trimmed().isEmpty() && !estado.mPideDepositoEnCptes && v.MSFlexGrid2) {
        GrillaFlex &g = *v.MSFlexGrid2;
        for (int fila = 1; fila < g.Rows(); ++fila)
            if (!g.TextMatrix(fila, ColCodigo).trimmed().isEmpty())
                g.setTextMatrix(fila, ColDeposito, valor);
    }
    // Stored even when no line was changed, because the next call compares with this value.
    estado.mUltimoDeposito = valor;
}

} // namespace Ventas
