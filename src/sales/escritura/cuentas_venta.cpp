// The sales accounts of a sale's accounting entry.

#include "sales/escritura/cuentas_venta.h"

#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"

namespace Ventas {

const QString MensajeSinCuentasMotivo = QStringLiteral(
    "No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente");
const QString TituloSinCuentasMotivo = QStringLiteral("Aviso al Operador!!!");

namespace {

// The accounts of the motive's row for one condition.
struct FilaMotivo {
    QString Servicios, Repuestos, Otros;
};

std::optional<FilaMotivo> leerFila(DB_Dll &db, const QString &motivo, const QString &condicion)
{
    QString sql = QStringLiteral("SELECT Servicios, Repuestos, Otros FROM V_TA_INPUT_VADOZA "
                                 "WHERE IdMotivoVta = ? and CondIva = ? ");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(motivo), Valor(condicion)});
    std::optional<FilaMotivo> fila;
    try {
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const auto texto = [&rs](const char *c) {
                return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(c)).Value()).textoNoNulo().trimmed();
            };
            fila = FilaMotivo{texto("Servicios"), texto("Repuestos"), texto("Otros")};
        }
    } catch (...) {
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    return fila;
}

// A perception line of the other-concepts grid: its class is "RB" (gross income) or "RI" (VAT).
bool esPercepcion(const QString &clase)
{
    const QString c = clase.trimmed();
    return c.compare(QLatin1String("RB"), Qt::CaseInsensitive) == 0 ||
           c.compare(QLatin1String("RI"), Qt::CaseInsensitive) == 0;
}

class Reparto {
public:
    Reparto(const DocumentoCuentasVenta &doc, const QString &IdMotivo, const QString &CondIva, DB_Dll &base,
            std::vector<CuentaVenta> &cuentas)
        : d(doc), db(base), lista(cuentas), motivo(ToziJix2::CodigoFormateado(IdMotivo.trimmed(), 4)),
          condicion(ToziJix2::CodigoFormateado(CondIva.trimmed(), 4)), condicion7(Valor::Val(CondIva) == 7.0)
    {
    }

    void agrega(const QString &cuenta, Moneda importe) { lista.push_back({cuenta, importe}); }

    std::optional<FilaMotivo> filaMotivo() { return leerFila(db, motivo, condicion); }

    // The account of an exempt line: the column of the motive's row for condition 4, else "".
    QString cuentaExenta(bool servicios)
    {
        if (!exenta)
            exenta = leerFila(db, motivo, QStringLiteral("   4")).value_or(FilaMotivo{});
        return servicios ? exenta->Servicios : exenta->Repuestos;
    }
    QString servicios(const FilaMotivo &f)
    {
        return d.ChkServiciosExentos && !condicion7 ? cuentaExenta(true) : f.Servicios;
    }
    QString repuestos(const FilaMotivo &f)
    {
        return d.ChkInsumosExentos && !condicion7 ? cuentaExenta(false) : f.Repuestos;
    }

    // The other-concept lines with an account of their own, each an entry; the sum of the others.
    // A perception line ("RB", "RI") is none of them: its amount is part of the document's
    // perception, which the entry credits on the perception account in one line.
    Moneda otrosConceptos(bool agregar)
    {
        Moneda sinCuenta;
        for (const ConceptoVenta &c : d.venta.otrosConceptos) {
            if (c.detalle.trimmed().isEmpty() || esPercepcion(c.clase))
                continue;
            const Moneda importe = c.importeSinIva;
            if (importe == Moneda())
                continue;
            const QString cuenta = c.cuenta.trimmed();
            if (cuenta.isEmpty())
                sinCuenta += importe;
            else if (agregar)
                agrega(cuenta, importe);
        }
        return sinCuenta;
    }

    const DocumentoCuentasVenta &d;
    DB_Dll &db;
    std::vector<CuentaVenta> &lista;
    const QString motivo, condicion;
    const bool condicion7;

private:
    std::optional<FilaMotivo> exenta;
};

ParadaAsiento sinCuentasMotivo()
{
    return {MensajeSinCuentasMotivo, TituloSinCuentasMotivo};
}

} // namespace

std::optional<std::size_t> BuscaCuentaEnLista(const std::vector<CuentaVenta> &CuentasVenta,
                                              const QString &Cuenta)
{
    const QString buscada = Cuenta.trimmed();
    for (std::size_t i = 0; i < CuentasVenta.size(); ++i)
        if (CuentasVenta[i].Cuenta.trimmed().compare(buscada, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

std::optional<ParadaAsiento> CuentasVentaPorMotivo(const DocumentoCuentasVenta &d, const QString &IdMotivo,
                                                   const QString &CondIva, bool Anticipo,
                                                   std::vector<CuentaVenta> &CuentasVenta, DB_Dll &db)
{
    CuentasVenta.clear();
    Reparto r(d, IdMotivo, CondIva, db, CuentasVenta);
    const TotalesVenta &t = d.venta.totales;
    const Moneda S = t.servicios, R = t.articulos, O = t.otros;

    // Article lines with an account of their own (an account of blanks is none).
    Moneda ArtPropias;
    for (const LineaArticuloVenta &l : d.venta.articulos) {
        const QString cuenta = l.cuentaContable.trimmed();
        if (cuenta.isEmpty())
            continue;
        const Moneda neto = ::ImporteMenosPorcDto(l.precioSinIva, l.porcDto.aDouble());
        const Moneda importe = Moneda::desdeDouble(neto.aDouble() * l.cantidad.aDouble());
        if (const auto i = BuscaCuentaEnLista(CuentasVenta, cuenta))
            CuentasVenta[*i].Importe += importe;
        else
            r.agrega(cuenta, importe);
        ArtPropias += importe;
    }

    const QString imputacion = d.CodigoImputacion.trimmed();
    if (ArtPropias > Moneda()) {
        if (!(ArtPropias < S + R + O))
            return std::nullopt;
        if (!imputacion.isEmpty()) {
            r.agrega(imputacion, S + R + O - ArtPropias);
            return std::nullopt;
        }
        const auto fila = r.filaMotivo();
        if (!fila) {
            // Without the row the rest has no account: stop unless nothing is left for it.
            if (S + R - ArtPropias != Moneda() || r.otrosConceptos(false) != Moneda())
                return sinCuentasMotivo();
            r.otrosConceptos(true);
            return std::nullopt;
        }
        r.agrega(r.repuestos(*fila), S + R - ArtPropias);
        const Moneda sinCuenta = r.otrosConceptos(true);
        r.agrega(fila->Otros, sinCuenta);
        return std::nullopt;
    }

    if (!imputacion.isEmpty()) {
        r.agrega(imputacion, S);
        r.agrega(imputacion, R);
        const Moneda sinCuenta = r.otrosConceptos(true);
        r.agrega(imputacion, sinCuenta);
        return std::nullopt;
    }
    CuentasVenta.clear();
    const auto fila = r.filaMotivo();
    if (!fila)
        return sinCuentasMotivo();
    if (Anticipo) {
        r.agrega(fila->Otros, t.anticipo);
        return std::nullopt;
    }
    r.agrega(r.servicios(*fila), S);
    r.agrega(r.repuestos(*fila), R);
    const Moneda sinCuenta = r.otrosConceptos(true);
    r.agrega(fila->Otros, sinCuenta);
    return std::nullopt;
}

} // namespace Ventas
