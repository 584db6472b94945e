// The accounting entry of the mutual-aid vouchers a sales document invoices.

#include "sales/escritura/asiento_mutuales.h"

#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/arranque/ayudas_ventas.h"
#include "sales/encabezado/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/constructores.h"
#include "util/scripts.h"

namespace Ventas {

namespace {

using AyudasVentas::textoCampo;
using AyudasVentas::textoSql;

QString codigoMutual(const QString &v, int ancho)
{
    return textoSql(ToziJix2::FormatoCodigo(v, ancho));
}

QString importeMutual(Moneda m)
{
    return DB_Dll::SQLValue(Valor(m), QStringLiteral("@"));
}

struct LineaMutual {
    QString Cuenta;
    const char *DebeHaber;
    int Secuencia;
};

// One "INSERT INTO MV_ASIENTOS " statement, its columns listed while it is built.
QString lineaMutual(const EntradaAsientoMutuales &e, const DocumentoMutual &m, const LineaMutual &l,
                    const QDate &dia, std::int32_t asiento, const QString &tipoReg, const QString &motivo,
                    const QString &detalle)
{
    struct Lista {
        void agrega(const char *columna, const QString &valorSql)
        {
            columnas.push_back({QLatin1String(columna), valorSql});
        }
        std::vector<ModGlobal::CampoValor> columnas;
    } fila;
    fila.agrega("Fecha", DB_Dll::SQLValue(Valor(dia)));
    fila.agrega("FechaSubDiario", DB_Dll::SQLValue(Valor(dia)));
    fila.agrega("Mes_Operativo", textoSql(QString::number(dia.month())));
    fila.agrega("[NUMERO ASIENTO]", QString::number(asiento));
    fila.agrega("Cuenta", textoSql(l.Cuenta));
    fila.agrega("Secuencia", QString::number(l.Secuencia));
    fila.agrega("CabImporte", importeMutual(e.Total));
    fila.agrega("[Debe-Haber]", textoSql(QLatin1String(l.DebeHaber)));
    fila.agrega("Importe", importeMutual(e.Total));
    fila.agrega("Periodo", textoSql(QString::number(e.PeriodoFiscal).trimmed()));
    fila.agrega("TC", textoSql(m.TcMutual));
    fila.agrega("Sucursal", textoSql(m.SucursalMutual));
    fila.agrega("Numero", textoSql(m.NumeroMutual));
    fila.agrega("Letra", textoSql(m.LetraMutual));
    fila.agrega("Tipo_Reg", textoSql(tipoReg));
    fila.agrega("Detalle", textoSql(detalle));
    fila.agrega("Moneda", codigoMutual(e.mMonedaCpte4, 4));
    fila.agrega("cotizacion", importeMutual(e.Cotiza));
    const QString vendedor = textoCampo(e.f, "IdVendedor").trimmed();
    fila.agrega("IdVendedor", vendedor.isEmpty() ? QStringLiteral("Null") : codigoMutual(vendedor, 4));
    fila.agrega("IdMotivo", textoSql(motivo));
    const QString usuario = ModGlobal::gUsuarioLogeado.trimmed();
    fila.agrega("USUARIO_LOGEADO", usuario.isEmpty() ? QStringLiteral("NULL") : codigoMutual(usuario, 50));
    const QString caja = ModGlobal::gCaja.trimmed();
    fila.agrega("IdCajas", caja.isEmpty() ? QStringLiteral("NULL") : codigoMutual(caja, 4));
    fila.agrega("Unegocio", ModGlobal::gUnidadNegocio.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0
                                ? ModGlobal::gUnidadNegocio
                                : textoSql(ModGlobal::gUnidadNegocio));
    fila.agrega("FechaHora_Grabacion", DB_Dll::SQLValue(Valor(QDateTime::currentDateTime())));
    fila.agrega("Tc_Origen", QStringLiteral("'MUTL'"));
    QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
    ModGlobal::ArmaListaValores(sentencia, fila.columnas, true);
    return sentencia;
}

} // namespace

std::optional<ParadaAsiento> GeneraAsientoMutuales(const EntradaAsientoMutuales &e, DocumentoMutual &m,
                                                   ADODB::Guion &ListaDeSentencias, DB_Dll &db)
{
    m.TcMutual = ModGlobal::Cfg(QStringLiteral("TCMUTUALES")).trimmed();
    const QString aFacturar = ModGlobal::Cfg(QStringLiteral("CuentaMutualesAFacturar")).trimmed();
    const QString aImputar = ModGlobal::Cfg(QStringLiteral("CuentaMutualesAImputar")).trimmed();
    if (m.TcMutual.isEmpty() || aFacturar.isEmpty() || aImputar.isEmpty())
        return std::nullopt;

    const QString motivo = ToziJix2::FormatoCodigo(textoCampo(e.f, "IDMOTIVOVTA").trimmed(), 4);
    const QString periodo = QString::number(e.PeriodoFiscal).trimmed();
    const QString fechaTexto = textoCampo(e.f, "FECHA").trimmed();
    const auto fecha = Regional::leerFecha(fechaTexto);
    if (!fecha)
        return ParadaAsiento{
            QStringLiteral("La fecha del comprobante no es válida para el asiento de mutuales.")};
    const QDate dia = fecha->date();

    // The entry number under the lock of its month, period and register type.
    const QString tipoReg = ast::ObtieneTipoRegCont(m.TcMutual, db);
    const std::int32_t libre = ast::ValidaTCRegistraciones(dia.month(), periodo, tipoReg, db);
    if (libre == 0) {
        const auto falla = db.tomarFallaEnTransaccion();
        return ParadaAsiento{falla ? falla->Description
                                   : QStringLiteral("No se pudo obtener el número de asiento de mutuales.")};
    }
    const std::int32_t asiento = libre + 2;

    // The mutual-aid document's number under the books' lock, in the save's transaction.
    const QString letraPedida = m.LetraMutual.trimmed().isEmpty() ? QStringLiteral("X") : m.LetraMutual;
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
        m.TcMutual, m.SucursalMutual, QString(), letraPedida, ModGlobal::gUnidadNegocio, fechaTexto, db);
    if (!n.ok)
        return ParadaAsiento{n.Mensaje.trimmed().isEmpty()
                                 ? QStringLiteral("No se pudo numerar el comprobante de mutuales ") +
                                       m.TcMutual
                                 : n.Mensaje,
                             QStringLiteral("ATENCION")};
    m.SucursalMutual = n.Sucursal;
    m.NumeroMutual = n.Numero;
    m.LetraMutual = n.Letra;

    const QString detalle = ToziJix2::CortaTexto(
        QStringLiteral("Por ") + e.FNTC + QStringLiteral("  ") + textoCampo(e.f, "sucursal") + u'-' +
            textoCampo(e.f, "numero") + u'-' + textoCampo(e.f, "Letra"),
        200);
    QString X = lineaMutual(e, m, {aImputar, "D", 1}, dia, asiento, tipoReg, motivo, detalle) +
                QStringLiteral("\r\n") +
                lineaMutual(e, m, {aFacturar, "H", 2}, dia, asiento, tipoReg, motivo, detalle) +
                QStringLiteral("\r\n");

    QString letra = n.Letra, U, aviso;
    if (ast::ActualizaUltimoNumero(m.TcMutual, QStringLiteral("Contable"), n.Sucursal,
                                   QString::number(n.Numero.toLongLong() + 1), letra, true, U, false, false,
                                   &aviso, db) == ast::Registro::Fallido)
        return ParadaAsiento{aviso, QStringLiteral("ATENCION")};

    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias.last() = ADODB::Sentencia{X + QStringLiteral("\r\n") + U, {}};
    ListaDeSentencias << ADODB::Sentencia{};
    return std::nullopt;
}

} // namespace Ventas
