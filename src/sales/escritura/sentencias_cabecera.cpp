// What a sales document's save script holds after its header row.

#include "sales/escritura/sentencias_cabecera.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/constructores.h"
#include "util/scripts.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaFacturacionAutomatica);
constexpr const char *GanchoFacturacionAutomatica = "Ventas::ProgramaFacturacionAutomatica";
KD_GANCHO(GanchoFacturacionAutomatica, [] { return g_programaFacturacionAutomatica.has_value(); });

const QString RutinaSentenciasCabecera = QStringLiteral("ActualizaDetalleComprobante");
const QString RutinaViaje = QStringLiteral("ActualizaViaje");

using AyudasVentas::igualRecortado;

// A number typed in a field in n digits with leading zeros ("1" -> "0001"); a text that is no whole
// number stays as it is.
QString digitos(const QString &v, int n)
{
    bool ok = false;
    const qlonglong numero = v.trimmed().toLongLong(&ok);
    if (!ok || numero < 0)
        return v.trimmed();
    return QStringLiteral("%1").arg(numero, n, 10, QLatin1Char('0'));
}

const QString ColumnasAplicacion = QStringLiteral(
    "(CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
    "IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)");

// A statement after one empty element, the list ending in a free empty element: [.., s, ""] leaves as
// [.., s, "", sentencia, ""]. A list without a free last element gets one first.
void agregaSeparada(ADODB::Guion &lista, ADODB::Sentencia sentencia)
{
    if (lista.isEmpty() || !lista.last().texto.isEmpty())
        lista << ADODB::Sentencia{};
    lista << std::move(sentencia) << ADODB::Sentencia{};
}

// A trip link: `inicio` (the insert's start), then the values from CUENTA on bound in the order of
// the columns.
ADODB::Sentencia insercionAplicacion(const QString &inicio, const QString &cuenta, const QString &viaje,
                                     const QString &tcOrigen, const QString &sucOrigen,
                                     const QString &nroOrigen, const QString &letraOrigen, Moneda monto,
                                     const QString &origen)
{
    const QString sep = QStringLiteral(" , ");
    QString texto = inicio + QStringLiteral("values(?, 'VJ' ");
    for (int i = 0; i < 11; ++i)
        texto += sep + u'?';
    texto += QStringLiteral(") ");
    return {texto,
            {Valor(cuenta), Valor(viaje.mid(0, 4)), Valor(viaje.mid(4, 8)), Valor(viaje.mid(12, 1)),
             Valor(tcOrigen), Valor(sucOrigen), Valor(nroOrigen), Valor(letraOrigen), Valor(monto),
             Valor(viaje), Valor(origen), Valor(QStringLiteral("0"))}};
}

// The driver code as the trip stores and looks it up: right-aligned in 4, never longer.
QString chofer(const QString &codigo)
{
    return ToziJix2::CortaTexto(ToziJix2::FormatoCodigo(codigo, 4), 4);
}

bool esProgramaFacturacionAutomatica()
{
    const QString programa = ProgramaFacturacionAutomatica().trimmed();
    return !programa.isEmpty() && ToziJix2::NombreEjecutable().compare(programa, Qt::CaseInsensitive) == 0;
}

} // namespace

QString ProgramaFacturacionAutomatica()
{
    if (!g_programaFacturacionAutomatica) {
        EstadoGlobal::faltaGancho(GanchoFacturacionAutomatica);
        return {};
    }
    return *g_programaFacturacionAutomatica;
}

void FijarProgramaFacturacionAutomatica(const QString &nombre)
{
    g_programaFacturacionAutomatica = nombre;
}

void SentenciasTrasCabecera(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                            const QString &SucNroLetra, const QString &AP_SucNroLetra, const QString &apTc,
                            bool EnViajeDeReparto, const std::optional<QDate> &Entrega)
{
    const BanderasVenta &b = d.banderas;
    // The advance invoice this document applies.
    if (d.totales.anticipo > Moneda())
        agregaSeparada(
            ListaDeSentencias,
            ADODB::Sentencia{QStringLiteral("Update V_MV_Cpte Set Anticipo = 2 where TC = 'FC' and "
                                            "IdComprobante = ?"),
                             {Valor(b.cpteAnticipo)}});

    if (d.encabezado.esRemitoTransporte)
        ActualizaViaje(d, Entrega, ListaDeSentencias, TC, SucNroLetra);

    // The trip typed in the delivery-run box: this document's links to trips give way to the one.
    if (EnViajeDeReparto) {
        const QString &base = d.encabezado.tipoBase;
        agregaSeparada(
            ListaDeSentencias,
            ADODB::Sentencia{QStringLiteral("DELETE FROM MV_APLICACION WHERE TC='VJ' AND TCO_ORIGEN=? "
                                            "AND IDCOMPROBANTE_ORIGEN=?"),
                             {Valor(base), Valor(SucNroLetra)}});
        agregaSeparada(ListaDeSentencias,
                       insercionAplicacion(QStringLiteral(" insert into mv_APLICACION ") + ColumnasAplicacion,
                                           d.cliente.cuenta, d.entrega.viajeReparto, base,
                                           digitos(d.numero.sucursal, 4), digitos(d.numero.numero, 8),
                                           d.numero.letra, d.totales.total, SucNroLetra));
    }

    // The counters of the account's automatic documents.
    if (esProgramaFacturacionAutomatica()) {
        if (!d.encabezado.fecha)
            throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaSentenciasCabecera);
        const Valor cuenta(d.cliente.cuenta);
        agregaSeparada(
            ListaDeSentencias,
            ADODB::Sentencia{QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTES SET FECHAULTMOV=? WHERE CUENTA=?"),
                             {Valor(QDateTime(*d.encabezado.fecha, QTime(0, 0))), cuenta}});
        agregaSeparada(ListaDeSentencias,
                       ADODB::Sentencia{QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTESDET SET NROULTIMACUOTA "
                                                       "=NROULTIMACUOTA + 1 WHERE CUENTA=? AND CUOTAS > 0"),
                                        {cuenta}});
    }

    // The order note the document was made from, finished with the document (in its transaction); a
    // lumber yard finishes its order notes by their lines, never here.
    if (!ModGlobal::gMaderera && igualRecortado(apTc, "NP") && b.diferenciaConAplicado && b.finalizarNP)
        agregaSeparada(
            ListaDeSentencias,
            ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = ? "
                                            "WHERE TC = 'NP' AND IDCOMPROBANTE = ?"),
                             {Valor(ModGlobal::FechaServidor()), Valor(AP_SucNroLetra)}});

    // The trip of the command line.
    if (!b.viaje.trimmed().isEmpty())
        agregaSeparada(
            ListaDeSentencias,
            insercionAplicacion(QStringLiteral(" INSERT INTO MV_APLICACION ") + ColumnasAplicacion + u'\r',
                                d.cliente.cuenta.trimmed(), b.viaje, TC, SucNroLetra.mid(0, 4),
                                SucNroLetra.mid(4, 8), SucNroLetra.mid(12, 1), Moneda(), SucNroLetra));
}

NumeroDeViajeRechazado::NumeroDeViajeRechazado(const ast::NumeroAsignado &n)
    : ErrorVB(ErrorNumeroDeViaje, n.Mensaje, RutinaViaje), numero(n)
{
}

NumeroDeViajeRechazado::NumeroDeViajeRechazado(const QString &aviso)
    : ErrorVB(ErrorNumeroDeViaje, aviso, RutinaViaje)
{
    numero.Mensaje = aviso;
}

void ActualizaViaje(const DocumentoVenta &d, const std::optional<QDate> &Entrega,
                    ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &SucNroLetra)
{
    if (!igualRecortado(TC, "RM"))
        return;

    // The trip's number, under the lock of the trip books until the save ends.
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(QStringLiteral("VJ"), QString(), QString(),
                                                               QStringLiteral("X"), QString(), QString());
    if (!n.ok)
        throw NumeroDeViajeRechazado(n);
    const qlonglong sucursal = ToziJix2::TextoAEntero(n.Sucursal);
    qlonglong numero = ToziJix2::TextoAEntero(n.Numero);
    if (numero == 0)
        numero = 1;

    // The driver.
    QString nombre, vehiculo;
    {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        QString sql = QStringLiteral("Select * from ma_choferes where codigo = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(chofer(d.entrega.chofer))});
        if (!rs.Eof()) {
            auto columna = [&rs](const char *nombreColumna) {
                return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(nombreColumna)).Value()).textoNoNulo();
            };
            nombre = (columna("apellido") + QStringLiteral(", ") + columna("Nombres")).trimmed();
            vehiculo = columna("VEHICULO");
        }
        db.CierraRecordset(rs);
    }

    // The number that follows, into the books with the save.
    QString letra = QStringLiteral("X"), aviso;
    ADODB::Guion registro;
    if (ast::ActualizaUltimoNumero(QStringLiteral("VJ"), QStringLiteral("Vadoza"), n.Sucursal,
                                   QString::number(numero + 1), letra, registro, false, false,
                                   &aviso) == ast::Registro::Fallido)
        throw NumeroDeViajeRechazado(aviso);

    const QString viaje =
        QStringLiteral("%1%2X").arg(sucursal, 4, 10, QLatin1Char('0')).arg(numero, 8, 10, QLatin1Char('0'));
    const ADODB::Sentencia insercionViaje{
        QStringLiteral(" insert into mv_VIAJES (TC,IDCOMPROBANTE, fecha,vehiculo, chofer,Nombre_chofer, "
                       "Precinto,Observaciones, Total_kilos, Total_bultos, Total_m3)"
                       "values('VJ', ?, ?, ?, ?, ?, '', ?, ?, ?, ?) "),
        {Valor(viaje), Entrega ? Valor(QDateTime(*Entrega, QTime(0, 0))) : Valor::Null(), Valor(vehiculo),
         Valor(chofer(d.entrega.chofer)), Valor(nombre), Valor(d.entrega.datosTransporte.trimmed()),
         Valor(d.totales.kilos), Valor(d.totales.bultos), Valor(d.totales.m3)}};

    // The book's counter, the trip and this document's link to it, one after the other.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    for (ADODB::Sentencia &s : registro)
        if (!s.texto.isEmpty())
            ListaDeSentencias << std::move(s);
    ListaDeSentencias << insercionViaje
                      << insercionAplicacion(
                             QStringLiteral(" insert into mv_APLICACION ") + ColumnasAplicacion,
                             d.cliente.cuenta.trimmed(), viaje, TC.trimmed(), SucNroLetra.mid(0, 4),
                             SucNroLetra.mid(4, 8), SucNroLetra.mid(12, 1), d.totales.total, SucNroLetra)
                      << ADODB::Sentencia{} << ADODB::Sentencia{};
}

} // namespace Ventas
