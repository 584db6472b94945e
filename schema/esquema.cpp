#include "schema/esquema.h"

#include <optional>

#include "schema/migraciones.h"
#include "schema/saldos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace Esquema {

namespace {

const char *const TablaVersionEsquema = "KD_VERSION_ESQUEMA";
const char *const TablaVersionDatos = "KD_VERSION_DATOS";

const char *const TablaVersion = R"(
CREATE TABLE KD_VERSION_ESQUEMA (
  VERSION int NOT NULL,
  FECHA datetime NULL,
  DESCRIPCION varchar(200) NULL)
)";

// The version of the reference data, beside the schema's.
const char *const TablaDatos = R"(
CREATE TABLE KD_VERSION_DATOS (
  VERSION int NOT NULL,
  FECHA datetime NULL,
  DESCRIPCION varchar(200) NULL)
)";

// Every migration, in the order a database runs them. The version of a migration is the one the
// databases that ran it recorded, so it never changes; a new migration goes at the end with a
// version above the last one. Versions need not be consecutive.
QList<Migracion> delPrograma()
{
    return {
        {1, QStringLiteral("Tablas de inicio y acceso a datos"), Sql::tablasDeInicio()},
        {2, QStringLiteral("Registro de acciones sobre comprobantes"), Sql::registroDeAcciones()},
        {3, QStringLiteral("Objetos compartidos de las cajas"), Sql::cajasCompartidas()},
        {4, QStringLiteral("Tablas de códigos de la búsqueda, cuentas de los motivos y artículos"),
         Sql::tablasDeCodigos()},
        {5, QStringLiteral("Clientes, proveedores y destinatarios de las consultas"),
         Sql::clientesYProveedores()},
        {6, QStringLiteral("Vendedor de clientes y proveedores"), Sql::vendedorDeClientes()},
        {7, QStringLiteral("Datos de empresa de las unidades de negocio"), Sql::datosDeEmpresa()},
        {9, QStringLiteral("Disposición de los formularios por usuario"), Sql::disposicionDeFormularios()},
        {11, QStringLiteral("Familias, posiciones y cuentas de las consultas en árbol; faltantes de stock"),
         Sql::consultasEnArbol()},
        {12, QStringLiteral("Vista de artículos de las consultas"), Sql::vistaDeArticulos()},
        {13, QStringLiteral("Tipos de comprobante"), Sql::tiposDeComprobante()},
        {14, QStringLiteral("Comprobantes, estados y análisis del visor de comprobantes"),
         Sql::visorDeComprobantes()},
        {15,
         QStringLiteral("Detalle del visor: renglones, equipos, aplicaciones y archivos de los comprobantes"),
         Sql::detalleDelVisor()},
        {16, QStringLiteral("Equivalencias de unidades de los artículos"), Sql::equivalenciasDeUnidades()},
        {41,
         QStringLiteral(
             "Talonarios de los tipos de comprobante, comprobantes de compra, stock y cargos aplicados"),
         Sql::serviciosDeComprobantes()},
        {60, QStringLiteral("Tareas"), Sql::tareas()},
        {70,
         QStringLiteral("Numeración de comprobantes: segunda tabla de tipos, control de números usados, "
                        "viajes y líneas de asientos"),
         Sql::numeracionDeComprobantes()},
        {71, QStringLiteral("Fecha y hora tipada de la última modificación de los talonarios"),
         Sql::numeracionEnLaGrabacion()},
        {80, QStringLiteral("Líneas imprimibles por tipo y letra; saldos de los comprobantes por cuenta"),
         Sql::lineasYSaldosDeComprobantes()},
        {92, QStringLiteral("Monedas y cotizaciones"), Sql::monedasYCotizaciones()},
        {93, QStringLiteral("Percepciones, libro de IVA compras y descuentos de proveedores"),
         Sql::percepcionesYCompras()},
        {140, QStringLiteral("Precios de artículos y listas de precios"), Sql::preciosDeArticulos()},
        {150,
         QStringLiteral("Cargador de comprobantes: columnas de cabeceras y líneas, líneas de compras, "
                        "preparación de pedidos, cuentas título y unidad de negocio de artículos"),
         Sql::cargadorDeComprobantes()},
        {151, QStringLiteral("Importe, referencia bancaria y lado de las líneas de asientos"),
         Sql::importesDeAsientos()},
        {160,
         QStringLiteral("Fin de línea del cargador: lotes, series, medidas, unidad de precio y bultos de las "
                        "líneas; artículos que piden medidas; lote de los movimientos de stock"),
         Sql::finDeLineaDelCargador()},
        {161, QStringLiteral("Stock en oferta de los artículos"), Sql::stockEnOferta()},
        {163, QStringLiteral("Vista de artículos de las consultas con tipo, costo y precios"),
         Sql::costoYPreciosDeArticulos()},
        {164,
         QStringLiteral(
             "Movimientos de stock de los comprobantes: columnas de la fila, recepción de órdenes de "
             "compra, cuenta de proveedor de artículos y despachos de lotes"),
         Sql::movimientosDeStock()},
        {165,
         QStringLiteral(
             "Medios de pago de las cuentas, chequeras habilitadas, cheques en cartera y firmados"),
         Sql::mediosDePagoYCheques()},
        {166, QStringLiteral("Cuentas de bienes de uso y sus cuentas de amortización"),
         Sql::cuentasDeBienesDeUso()},
        {172,
         QStringLiteral(
             "Asientos de stock: columnas de las líneas de asientos, subdiarios, líneas de centros de "
             "costo, cuentas de motivos de stock y de artículos"),
         Sql::asientosDeStock()},
        {174,
         QStringLiteral("Lanzamiento de ventas: líneas de comprobantes automáticos de las cuentas, "
                        "preparaciones de pedidos con lotes y series"),
         Sql::lanzamientoDeVentas()},
        {175,
         QStringLiteral(
             "Cuenta de imputación, percepción de ingresos brutos en línea y clasificación de las cuentas"),
         Sql::datosDeCuentasDelEncabezado()},
        {176, QStringLiteral("Insumos de artículos producidos, unidad de los artículos y stock por lote"),
         Sql::insumosDeProduccion()},
        {179,
         QStringLiteral(
             "Depósito de los vendedores, vendedores de los clientes con sus condiciones de venta, "
             "vencimientos por días de las condiciones y condiciones de IVA"),
         Sql::condicionesDeVentaDelEncabezado()},
        {180, QStringLiteral("Markup base de las familias"), Sql::markUpDeFamilias()},
        {185, QStringLiteral("Admisión de artículos en las líneas de venta e índice del código de barras"),
         Sql::admisionDeArticulos()},
        {186,
         QStringLiteral("Recargo de las condiciones de venta e impresora de cada comprobante por estación"),
         Sql::condicionYListaDeVenta()},
        {188,
         QStringLiteral(
             "Datos del artículo en la línea de venta, tipo de lista de los precios y últimas ventas"),
         Sql::registroDeArticuloEnLinea()},
        {190, QStringLiteral("Cuentas de medios de pago habilitadas por usuario"),
         Sql::cuentasMedioDePagoPorUsuario()},
        {192, QStringLiteral("Unidad de stock y largo de los artículos"), Sql::unidadDeStockDeArticulos()},
        {193, QStringLiteral("Bloqueo de la cuenta y color de la clasificación del cliente"),
         Sql::cuentaDelCliente()},
        {197, QStringLiteral("Fecha de preparación de las notas de pedido"), Sql::preparacionDePedidos()},
        {198, QStringLiteral("Mínimo y máximo de stock por artículo y depósito"), Sql::limitesDeDeposito()},
        {199, QStringLiteral("Datos de tarjeta y moneda de las cuentas de pago, planes de cuotas"),
         Sql::celdasDePago()},
        {203,
         QStringLiteral(
             "Columnas de la cabecera de los comprobantes de venta y domicilio de los transportes"),
         Sql::cabeceraDeComprobantes()},
        {204,
         QStringLiteral("Autorizaciones de las políticas comerciales y comprobantes de una cuenta por clave"),
         Sql::autorizacionesDePoliticas()},
        {207,
         QStringLiteral("Viajes de los remitos de transporte, choferes, comprobantes automáticos de las "
                        "cuentas y estado del anticipo"),
         Sql::viajesYCuentasAutomaticas()},
        {209, QStringLiteral("Columnas de los renglones de artículos y tareas de los comprobantes de venta"),
         Sql::renglonesDeComprobantes()},
        {210, QStringLiteral("Talle por omisión de los artículos"), Sql::talleDeArticulos()},
        {211,
         QStringLiteral("Datos adicionales de los clientes y vista de clientes del encabezado de ventas"),
         Sql::datosDeClientes()},
        {212, QStringLiteral("Nombre e IVA de las filas de precios"), Sql::nombreEIvaDePrecios()},
        {214, QStringLiteral("Descuento máximo de los vendedores"), Sql::descuentoMaximoVendedor()},
        {215, QStringLiteral("Reservas de stock de los comprobantes"), Sql::reservasDeComprobantes()},
        {216, QStringLiteral("Fecha de los asientos por tipo y punto de venta"),
         Sql::fechaDeAsientosPorPuntoDeVenta()},
        {217, QStringLiteral("Saldos de las cuentas por vendedor y stock revisado para transporte"),
         Sql::saldosDeCuentasYStockRevisado()},
        {218, QStringLiteral("Fecha de los despachos de lotes"), Sql::fechaDeDespachos()},
        {221,
         QStringLiteral(
             "Líneas del asiento de los comprobantes de venta y cuentas de impuestos de la empresa"),
         Sql::asientosDeVentas()},
        {223, QStringLiteral("Bonos de las notas de otros conceptos y chequeras de bonos"),
         Sql::notasYBonos()},
        {228, QStringLiteral("Marca de nota de pedido cerrada"), Sql::pedidoCerrado()},
        {230, QStringLiteral("Marca de conciliación de las líneas de asiento"), Sql::lineasConciliadas()},
        {232,
         QStringLiteral("Anulación de comprobantes: cuarto IVA de las líneas de asientos, stock anulado, "
                        "bonos recibidos y mutuales"),
         Sql::anulacionDeComprobantes()},
        {233, QStringLiteral("Ejercicios contables y su período"), Sql::ejerciciosContables()},
        {234, QStringLiteral("Tablas de trabajo de la impresión y código AFIP del comprobante"),
         Sql::tablasDeImpresion()},
        {237, QStringLiteral("Stock por lote, número de serie y posición"), Sql::seriesYPosicionesDelStock()},
        {240, QStringLiteral("Diario de las tareas y fecha de viaje de los otros conceptos"),
         Sql::diariosDeTareas()},
        {241,
         QStringLiteral("Tabla de reportes, carpeta de reportes de la unidad de negocio y fecha del "
                        "comprobante electrónico"),
         Sql::tablasDeReportes()},
        {243, QStringLiteral("Líneas de notas de pedido pendientes de preparar"),
         Sql::insumosPendientesDeNotasDePedido()},
        {246,
         QStringLiteral("Tickets de acceso de la factura electrónica y certificado de la unidad de negocio"),
         Sql::ticketsDeAcceso()},
        {247, QStringLiteral("Alertas de las cuentas y datos de las chequeras de bonos"),
         Sql::alertasYChequerasDeBonos()},
        {248,
         QStringLiteral("Comprobantes pendientes de la consulta de comprobantes, comprobantes de terceros y "
                        "viaje del stock"),
         Sql::comprobantesPendientes()},
        {249,
         QStringLiteral("Recibo de impresión de las aplicaciones, retención SUSS y saldos de lo aplicado"),
         Sql::impresionDeRecibos()},
        {250,
         QStringLiteral(
             "Saldos de stock por unidad, unidades en kilos y depósitos de las unidades de negocio"),
         Sql::saldosYDepositosDeUnidades()},
        {251, QStringLiteral("Alícuotas 3 y 4 del comprobante y saldo de cada cuenta"),
         Sql::totalesFiscales()},
        {253, QStringLiteral("Contactos de las cuentas y plantillas de correo de los comprobantes"),
         Sql::correoDeComprobantes()},
        {254, QStringLiteral("Columnas de los talonarios electrónicos en TA_COMPROBANTES"),
         Sql::talonariosElectronicos()},
        {256, QStringLiteral("Artículo que sustituye un renglón de nota de pedido"),
         Sql::cargaDePendientes()},
        {259, QStringLiteral("Códigos de barra de los artículos y código de proveedor de las listas"),
         Sql::codigosDeArticulo()},
        {260, QStringLiteral("Datos del pedido de CAE del comprobante electrónico, CAE en el asiento y CBU"),
         Sql::comprobantesElectronicos()},
        {262, QStringLiteral("Cuenta de crédito y valor unitario de las chequeras de bonos"),
         Sql::bonosFacturados()},
        {264, QStringLiteral("Formularios de toma de pedidos"), Sql::ordenesDePedido()},
        {265, QStringLiteral("Stock, mínimos, movimiento diario y pendientes de la reposición"),
         Sql::reposicionDeArticulos()},
        {266, QStringLiteral("Viajes anulados y orden de los renglones de una nota de pedido"),
         Sql::copiaDeComprobantes()},
        {268,
         QStringLiteral("Saldos de stock por posición del depósito y orden de ingreso de las posiciones"),
         Sql::saldosPorPosicion()},
        {269, QStringLiteral("Estado de las líneas de asiento"), Sql::estadoDeAsientos()},
        {270, QStringLiteral("Repartos de las cuentas en centros de costo"), Sql::centrosDeCosto()},
        {272,
         QStringLiteral("Ficha del artículo: marcas, columnas de la ficha y pendientes de notas de pedido"),
         Sql::fichaDeArticulos()},
        {274, QStringLiteral("Usuario asociado de cada técnico"), Sql::tecnicoDelUsuario()},
        {275, QStringLiteral("Programa de mantenimiento de los equipos"), Sql::programaDeMantenimiento()},
        {276, QStringLiteral("Columnas de las órdenes de trabajo pendientes para la consulta selectiva"),
         Sql::ordenesPendientesSelectivas()},
        {277, QStringLiteral("Índices de la eliminación de un comprobante anulado"),
         Sql::anulacionCompleta()},
        {281, QStringLiteral("Cierre de órdenes de trabajo y diario de tareas"), Sql::cierreDeOrdenes()},
        {283, QStringLiteral("Chequera de cada bono recibido"), Sql::chequerasDeBonosRecibidos()},
        {284, QStringLiteral("Tareas de órdenes de trabajo a facturar"), Sql::tareasAFacturar()},
        {285, QStringLiteral("Vistas de búsqueda de la consulta de artículos"), Sql::consultaDeArticulos()},
        {286, QStringLiteral("Artículos similares y proveedores compartidos"), Sql::articulosSimilares()},
        {287, QStringLiteral("Rubros de artículos pesables"), Sql::rubrosPesables()},
        {289, QStringLiteral("Vínculo de una orden de trabajo con un remito"), Sql::vinculoOrdenRemito()},
        {291, QStringLiteral("Cupones de descuento y logos de la empresa"), Sql::cuponesDeDescuento()},
        {293, QStringLiteral("Stock de todos los depósitos y categoría de las cuentas"),
         Sql::articulosRelacionados()},
        {294, QStringLiteral("Sucursales de las cuentas, comprobantes impagos y créditos pendientes"),
         Sql::cuentasSucursalesYPendientes()},
        {295, QStringLiteral("Clientes y proveedores como vistas de las cuentas"),
         Sql::clientesYProveedoresDeCuentas()},
        {296, QStringLiteral("Cuenta, mutual, observaciones e importe de los vales de mutuales"),
         Sql::valesDeMutuales()},
        {298, QStringLiteral("Árboles de rubros y marcas de la consulta de artículos"),
         Sql::arbolesDeConsulta()},
        {301, QStringLiteral("Columnas de la grabación de artículos"), Sql::grabacionDeArticulos()},
        {302, QStringLiteral("Número de cada artículo"), Sql::identidadDeArticulos(),
         Sql::identidadDeArticulosSQLite()},
        {303, QStringLiteral("Ventas diarias de la factura por cuenta y orden y comisión de consignación"),
         Sql::ventasDiariasYConsignacion()},
        {306, QStringLiteral("Códigos postales y datos de los proveedores de la carga rápida de cuentas"),
         Sql::cargaRapidaDeCuentas()},
        {307, QStringLiteral("Marcas de las cuentas y teléfono de la carga rápida de cuentas"),
         Sql::altaDeCuentasRapida()},
        {308, QStringLiteral("Comprobantes impagos y créditos pendientes de proveedores"),
         Sql::pendientesDeProveedores()},
        {310, QStringLiteral("Borradores de carga y solicitudes de compra"),
         Sql::borradoresYSolicitudesDeCompra()},
        {316, QStringLiteral("Equipo de las recepciones y cargos reales aplicados"),
         Sql::grabacionDeRecepciones()},
        {318, QStringLiteral("Notas de los artículos como líneas de los comprobantes"),
         Sql::notasComoLineas()},
        {325, QStringLiteral("Comprobantes fiscales de cada puesto esperando su impresión"),
         Sql::pendientesFiscales()},
        {330,
         QStringLiteral("Saldos de stock, de comprobantes y ventas diarias llevados por la base"),
         Sql::saldosPorMovimientos(),
         {},
         Saldos::reglas(SqlDialecto::Motor::SQLite, Saldos::FilasDeSaldo::SinSigno),
         Saldos::reglas(SqlDialecto::Motor::PostgreSQL)},
        {356, QStringLiteral("Matrícula de los equipos"), Sql::matriculaDeEquipos()},
        {357,
         QStringLiteral("Índices de las búsquedas por texto contenido en artículos y cuentas"),
         QString(),
         {},
         Sql::indicesDeContieneSQLite(),
         Sql::indicesDeContienePostgres()},
        {358,
         QStringLiteral("Índices de las búsquedas por código"),
         QString(),
         Sql::busquedasPorCodigoSqlite(),
         {},
         Sql::busquedasPorCodigoPostgres()},
        {362,
         QStringLiteral("Índices de los artículos por código recortado y de las cuentas por nombre"),
         QString(),
         Sql::articulosRecortadosYClientesPorNombreSqlite(),
         {},
         Sql::articulosRecortadosYClientesPorNombrePostgres()},
        {363, QStringLiteral("Clientes por su tipo de cuenta recortado y en cualquier caso"),
         Sql::clientesPorTipoRecortado()},
        {371, QStringLiteral("Registro de envíos de correo, contactos y sus cuentas"), Sql::mensajeria()},
        {372, QStringLiteral("Datos de los destinatarios y tablero de asistencia técnica de las recepciones"),
         Sql::filasDeRecepciones()},
        {374, QStringLiteral("Días operativos de los puntos de venta"), Sql::diasOperativos()},
        {375, QStringLiteral("Días de caja con sus totales, arqueos y las vistas de ventas y cobranzas"),
         Sql::diasDeCaja()},
        {376, QStringLiteral("Cierre Z de los días de caja y las vistas del informe de cierre"),
         Sql::cierresDeCaja()},
        {377,
         QStringLiteral("Tropas, romaneo, stock de tropas y compradores de la playa de faena"),
         Sql::tablasDelRomaneo(),
         {},
         {},
         Sql::kilosDelStockPostgres()},
        {378, QStringLiteral("Plantillas de correo dadas de baja o que se envían sin confirmación"),
         Sql::plantillasSinConfirmacion()},
        {379, QStringLiteral("Tablas de trabajo de los informes de romaneo"),
         Sql::tablasDeInformesDeRomaneo()},
        {380, QStringLiteral("Órdenes de producción, cajas y piezas de cuarteo del empaque"),
         Sql::tablasDelEmpaque()},
        {381, QStringLiteral("Rubro de los artículos en la vista de las consultas"),
         Sql::rubroEnLaVistaDeArticulos()},
        {383, QStringLiteral("Códigos leídos por el colector de códigos de barras"),
         Sql::colectorDeCodigos()},
        {385, QStringLiteral("Número de WhatsApp de los clientes"), Sql::clientesConWhatsapp()},
        {391, QStringLiteral("Conciliaciones de cuentas finalizadas"), Sql::cuentasConciliadas()},
        {392, QStringLiteral("Tipos de comprobante de cada motivo de compra"), Sql::motivosHabilitados()},
        {397,
         QStringLiteral("Descripción del corte en las filas de etiquetas primarias del empaque"),
         {},
         {},
         {},
         Sql::descripcionEtiquetaPrimariaPostgres()},
        {398, QStringLiteral("Importes de las ventas diarias en su índice por artículo y fecha"), QString(),
         Sql::ventasDiariasCubiertasSqlite()},
        {399, QStringLiteral("Precios con IVA según la fila de la lista de precios"),
         Sql::precioConIvaDeLaFila()},
        {400, QStringLiteral("Vencimiento y moneda de los comprobantes impagos"), Sql::detalleDeSaldos()},
        {401, QStringLiteral("Saldo de cada cuenta según sus comprobantes abiertos"), Sql::saldosDeCuentas(),
         Sql::saldosDeCuentasSqlite()},
        {405,
         QStringLiteral(
             "Saldos llevados por sentencia en PostgreSQL y disparadores de SQLite por el índice de "
             "su clave"),
         QString(),
         {},
         Saldos::disparadores(SqlDialecto::Motor::SQLite, Saldos::FilasDeSaldo::SinSigno),
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        {406, QStringLiteral("Importe sin IVA de los comprobantes con descuento: sus netos"),
         Sql::netoDeLaCabecera()},
        {407,
         QStringLiteral("Saldos exactos con varios puestos escribiendo a la vez y tras vaciar una tabla de "
                        "movimientos"),
         QString(),
         {},
         {},
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL) +
             Saldos::ventasPorClaveComparada(SqlDialecto::Motor::PostgreSQL)},
        {408, QStringLiteral("Código de percepción de Ingresos Brutos en la vista de los clientes"),
         Sql::clientesConCodigoPercepcion()},
        {420, QStringLiteral("País, CUIT del país e Incoterms de los clientes del exterior"),
         Sql::datosDeExportacionClientes()},
        {430,
         QStringLiteral("Números de tarjeta de los asientos cubiertos salvo sus cuatro últimas cifras"),
         QString(),
         Sql::numerosDeTarjetaSqlite(),
         {},
         Sql::numerosDeTarjetaPostgres()},
        {460, QStringLiteral("Vista de los tipos de comprobante para sus consultas"),
         Sql::vistaDeTiposDeComprobante()},
        {470,
         QStringLiteral("Saldos de los comprobantes y sus aplicaciones en una pasada por sentencia en "
                        "PostgreSQL, cada función de los saldos con su propia ruta de búsqueda"),
         QString(),
         {},
         {},
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        // The code search lists its rows in the order of the description: read from this index, a
        // search that many articles match stops at its hundredth row instead of sorting them all.
        // On PostgreSQL the index is on the column itself, as the search's ORDER BY names it.
        {471,
         QStringLiteral("Índice de las descripciones de los artículos para la búsqueda por código"),
         QString(),
         {},
         {QStringLiteral("CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION)")},
         {QStringLiteral("CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION)")}},
        // Read from indexes alone. On SQLite the description's index carries the code and the
        // suspension the code search reads of each article, so a text few articles hold is looked
        // for in the index without reading each article's row (100,000 rows: 160 ms to 20 ms); and
        // the balance of an account (VE_SALDOSCTA, read by every account chosen) adds up its
        // documents' balances from an index that holds them. On PostgreSQL, whose code search
        // never reads the rows it passes over, the balance of the account reads the same index
        // (on the key as the view's condition compares it).
        {472,
         QStringLiteral("Búsqueda por código y saldo de la cuenta leídos de sus índices"),
         QString(),
         {QStringLiteral("DROP INDEX IX_V_MA_ARTICULOS_DESCRIPCION"),
          QStringLiteral("CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION, "
                         "IDARTICULO, SUSPENDIDO)"),
          QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_CUENTA ON V_MV_CPTE_SALDOS (CUENTA, SALDO)")},
         {},
         {QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_CUENTA ON V_MV_CPTE_SALDOS "
                         "((pg_catalog.rtrim(CUENTA::text)::citext)) INCLUDE (CUENTA, SALDO)")}},
        {473,
         QStringLiteral(
             "Saldos de los comprobantes: la clave preparada una vez por sesión en PostgreSQL, "
             "cada cabecera nueva con su propia fila de saldo, cada aplicación moviendo los saldos "
             "de sus dos comprobantes y los bloqueos de cada empresa aparte"),
         QString(),
         {},
         Saldos::disparadores(SqlDialecto::Motor::SQLite, Saldos::FilasDeSaldo::SinSigno),
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        // The open balances cheaper to keep. Their index by account and document goes: a search
        // by the account is served by the index of the account, one by the document by the index
        // of its parts, and every header's balance row wrote it too. On PostgreSQL the index of the
        // account leaves the balance out, and the table leaves room in each page, so that an
        // application moves a balance in its own row (no index of the table written again, no
        // version of the row left in each of them for the next statement to step over); the
        // rules compare the sides of the types as the server inlines them. On SQLite an
        // application's trigger runs only between two documents whose types carry a balance.
        {480,
         QStringLiteral("Saldos de los comprobantes más livianos de llevar: sin el índice por cuenta y "
                        "comprobante, y en PostgreSQL cada saldo movido en su propia fila"),
         QString(),
         {},
         QStringList{QStringLiteral("DROP INDEX IF EXISTS IX_V_MV_CPTE_SALDOS_CPTE")} +
             Saldos::disparadores(SqlDialecto::Motor::SQLite, Saldos::FilasDeSaldo::SinSigno),
         QStringList{QStringLiteral("DROP INDEX IF EXISTS IX_V_MV_CPTE_SALDOS_CPTE"),
                     QStringLiteral("DROP INDEX IF EXISTS IX_V_MV_CPTE_SALDOS_CUENTA"),
                     QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_CUENTA ON V_MV_CPTE_SALDOS "
                                    "((pg_catalog.rtrim(CUENTA::text)::citext)) INCLUDE (CUENTA)"),
                     QStringLiteral("ALTER TABLE V_MV_CPTE_SALDOS SET (fillfactor = 70)")} +
             Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        {495,
         QStringLiteral("Números de tarjeta en las observaciones de los asientos cubiertos salvo sus "
                        "cuatro últimas cifras"),
         QString(),
         Sql::notasDeTarjetaSqlite(),
         {},
         Sql::notasDeTarjetaPostgres()},
        // On PostgreSQL the code search's texts of one or two letters (the first keys of a code)
        // that few articles hold are looked up in an index of the letters and pairs of letters of
        // each article's description and code, instead of reading every article in the order of
        // the description (the trigram indexes need three). Its statistics are gathered at once,
        // so that the planner weighs each text by how many articles hold it from the first search.
        {496,
         QStringLiteral("Índice de las letras de los artículos para la búsqueda por código de una o dos "
                        "letras"),
         QString(),
         {},
         {},
         {QStringLiteral("CREATE INDEX KD_CONTIENE_ARTICULOS_LETRAS ON V_MA_ARTICULOS USING gin "
                         "(kd.kd_letras(DESCRIPCION, IDARTICULO)) WITH (fastupdate = off)"),
          QStringLiteral("ANALYZE V_MA_ARTICULOS")}},
        // A header stored on PostgreSQL looks for lines under it before it adds up the daily sales
        // they move: a save stores the header first, and the sums' statement cost most of what the
        // daily sales added to a header's insert.
        {497,
         QStringLiteral("Ventas diarias de una cabecera nueva en PostgreSQL sumadas sólo cuando ya tiene "
                        "renglones"),
         QString(),
         {},
         {},
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        {498,
         QStringLiteral("Cabeceras de venta sin reparto con el reparto 0"),
         QString(),
         Sql::repartoNuloSQLite(),
         {},
         Sql::repartoNuloPostgres()},
        // On PostgreSQL a header or an application stored alone (as a save stores each) reads its
        // row and its types' sides once and takes its locks by expressions of its parts instead of
        // one statement each, and a header keeps its balance and its daily sales in one function.
        {499,
         QStringLiteral("Saldos de una cabecera o una aplicación grabada sola en PostgreSQL con menos "
                        "sentencias por fila"),
         QString(),
         {},
         {},
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        // The cash close looks for the expense line of each document paid in cash by the account
        // and the document's parts.
        {500, QStringLiteral("Líneas de asiento por cuenta y comprobante"),
         Sql::asientosPorCuentaYComprobante()},
        // On PostgreSQL the daily sales of a line statement reach each line's header by its unique
        // key whatever plan the session made first: one made on a company with few headers walked
        // every header of the type once per statement as the company grew.
        {501,
         QStringLiteral("Ventas diarias de los renglones en PostgreSQL con la cabecera de cada renglón "
                        "buscada por su clave"),
         QString(),
         {},
         {},
         Saldos::disparadores(SqlDialecto::Motor::PostgreSQL)},
        // The side of a document type, which the balances' rules read at every header and
        // application, read from an index that holds it, without the type's row.
        {502, QStringLiteral("Lado de cada tipo de comprobante leído de un índice"),
         QStringLiteral("CREATE INDEX IX_V_TA_CPTE_LADOS ON V_TA_CPTE (CODIGO, DEBEHABER, ES)")},
        // On SQLite the open balances cheaper to keep. The table goes without AUTOINCREMENT: each
        // header's balance row read and wrote the table's row of sqlite_sequence, found by walking
        // it, which cost more than the row itself (the ID of the last row deleted may come back,
        // and nobody reads it). The index of the account leaves the balance out, as on PostgreSQL, so that an
        // application rewrites no index entry of its two balance rows; the balance of an account
        // reads them from the table. The triggers read the sides of each type from a table of their
        // own, kept from V_TA_CPTE.
        {510,
         QStringLiteral("Saldos de los comprobantes más livianos de llevar en SQLite: sin secuencia, sin el "
                        "saldo en el índice por cuenta y con los lados de cada tipo en una tabla propia"),
         QString(),
         {},
         QStringList{
             QStringLiteral("CREATE TEMP TABLE KD_SALDOS_COPIA AS SELECT ID, CUENTA, TC, SUCURSAL, NUMERO, "
                            "LETRA, UNEGOCIO, SALDO FROM V_MV_CPTE_SALDOS"),
             QStringLiteral("DROP TABLE V_MV_CPTE_SALDOS"),
             QStringLiteral(
                 "CREATE TABLE V_MV_CPTE_SALDOS (ID INTEGER CONSTRAINT PK_V_MV_CPTE_SALDOS PRIMARY "
                 "KEY, CUENTA VARCHAR(15) COLLATE KDCI NOT NULL, TC VARCHAR(4) COLLATE KDCI NOT NULL, "
                 "SUCURSAL VARCHAR(4) COLLATE KDCI NOT NULL, NUMERO VARCHAR(8) COLLATE KDCI NOT "
                 "NULL, LETRA VARCHAR(1) COLLATE KDCI NOT NULL, UNEGOCIO VARCHAR(4) COLLATE KDCI, "
                 "SALDO MONEY)"),
             QStringLiteral(
                 "INSERT INTO V_MV_CPTE_SALDOS (ID, CUENTA, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, "
                 "SALDO) SELECT ID, CUENTA, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, SALDO FROM "
                 "temp.KD_SALDOS_COPIA"),
             QStringLiteral("DROP TABLE temp.KD_SALDOS_COPIA"),
             QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_DOCUMENTO ON V_MV_CPTE_SALDOS (TC, SUCURSAL, "
                            "NUMERO, LETRA)"),
             QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_CUENTA ON V_MV_CPTE_SALDOS (CUENTA)")} +
             Saldos::disparadores(SqlDialecto::Motor::SQLite, Saldos::FilasDeSaldo::SinSigno)},
        // On SQLite an application moves its two balances for less: each balance row carries its
        // type's sign (kept from the types' books as their sides are), so that the update of a
        // balance reads no sign; whether both types carry a balance is one key of a table of the
        // pairs of types that do; and the index of the documents leads with their number, which tells
        // them apart at its first part.
        {520,
         QStringLiteral(
             "Saldos de los comprobantes en SQLite con el lado de su tipo en cada fila, los pares de "
             "tipos con saldo y el índice por comprobante empezando por el número"),
         QString(),
         {},
         Saldos::signoEnLasFilas()},
        // On SQLite an application stored in a transaction no longer copies the pages it writes
        // to a journal of its own statement: a row that lacks a required column fails its
        // statement there (ON CONFLICT FAIL) in place of undoing it.
        {530,
         QStringLiteral("Aplicaciones en SQLite grabadas sin copia de sus páginas por sentencia"),
         QString(),
         {},
         Saldos::aplicacionesSinCopiaPorSentencia()},
    };
}

bool existeTabla(ADODB::Connection &cn, const QString &tabla)
{
    return !cn.OpenSchema(ADODB::adSchemaTables, {Valor(), Valor(), Valor(tabla), Valor()})->Eof();
}

// The version recorded in `tabla`: 0 when the table is missing or empty.
int versionEn(ADODB::Connection &cn, const QString &tabla)
{
    if (!existeTabla(cn, tabla))
        return 0;
    auto rs = cn.Execute(QStringLiteral("SELECT MAX(VERSION) FROM ") + tabla);
    if (!rs || rs->Eof() || rs->Fields(0).Value().esNull())
        return 0;
    return rs->Fields(0).Value().CLng();
}

// Runs the steps of `lista` beyond `version`, the version recorded in `tabla` (made by `crear`
// with the first step when missing). Each step and its version bump run in one transaction, under
// a lock on the table's name: a second program that applies the same list at the same time waits,
// then finds the step done. False when a step failed: it is undone whole, `fallido` names it and
// `error` says why; `version` is the version reached.
// A schema step is no operator's statement: on PostgreSQL it runs as long as it takes (the
// balances of a large company computed from its rows), while the wait for a lock that another
// workstation holds keeps the connection's limit. The statement limit comes back on leaving.
class SinLimiteDeSentencia {
public:
    explicit SinLimiteDeSentencia(ADODB::Connection &cn) : m_cn(cn)
    {
        if (m_cn.motor() == SqlDialecto::Motor::PostgreSQL)
            m_cn.ejecutarDelMotor({QStringLiteral("SET statement_timeout = 0")});
    }
    ~SinLimiteDeSentencia()
    {
        try {
            if (m_cn.motor() == SqlDialecto::Motor::PostgreSQL)
                m_cn.setCommandTimeout(m_cn.CommandTimeout());
        } catch (const ErrorVB &) {
        }
    }
    SinLimiteDeSentencia(const SinLimiteDeSentencia &) = delete;
    SinLimiteDeSentencia &operator=(const SinLimiteDeSentencia &) = delete;

private:
    ADODB::Connection &m_cn;
};

bool aplicarPasos(ADODB::Connection &cn, const QList<Migracion> &lista, const QString &tabla,
                  const char *crear, int &version, const Migracion *&fallido, QString &error)
{
    std::optional<SinLimiteDeSentencia> sinLimite;
    for (const Migracion &m : lista) {
        if (m.version <= version)
            continue;
        try {
            if (!sinLimite)
                sinLimite.emplace(cn);
            cn.BeginTrans();
            cn.bloquearClave(tabla);
            const int actual = versionEn(cn, tabla);
            if (actual >= m.version) {
                cn.CommitTrans();
                version = actual;
                continue;
            }
            if (actual == 0 && !existeTabla(cn, tabla))
                cn.Execute(QString::fromUtf8(crear));
            if (!m.sqlite.isEmpty() && cn.motor() == SqlDialecto::Motor::SQLite)
                cn.ejecutarDelMotor(m.sqlite);
            else if (!m.sql.isEmpty())
                cn.Execute(m.sql);
            const QStringList &tras =
                cn.motor() == SqlDialecto::Motor::SQLite ? m.trasSqlite : m.trasPostgres;
            if (!tras.isEmpty())
                cn.ejecutarDelMotor(tras);
            cn.Execute(QStringLiteral("DELETE FROM ") + tabla);
            cn.Execute(
                QStringLiteral("INSERT INTO %1 (VERSION, FECHA, DESCRIPCION) VALUES (%2, GETDATE(), %3)")
                    .arg(tabla)
                    .arg(m.version)
                    .arg(literal(m.descripcion)));
            cn.CommitTrans();
            version = m.version;
        } catch (const ErrorVB &e) {
            try {
                if (cn.nivelTransaccion() > 0)
                    cn.RollbackTrans();
            } catch (const ErrorVB &) {
            }
            fallido = &m;
            error = e.Description;
            return false;
        }
    }
    return true;
}

QString nombrar(const Migracion &m)
{
    return QStringLiteral("la versión %1 (%2)").arg(m.version).arg(m.descripcion);
}

} // namespace

QString lotes(std::initializer_list<const char *> sentencias)
{
    QStringList partes;
    for (const char *s : sentencias)
        partes << QString::fromUtf8(s).trimmed();
    return partes.join(QStringLiteral("\nGO\n"));
}

const QList<Migracion> &migraciones()
{
    static const QList<Migracion> todas = delPrograma();
    return todas;
}

int versionFinal()
{
    return migraciones().isEmpty() ? 0 : migraciones().constLast().version;
}

QString comprobarOrden(const QList<Migracion> &lista)
{
    const QString inicio = QStringLiteral("La lista de migraciones del esquema no es válida: ");
    const QString fin = QStringLiteral(". La base de datos no se modificó.");
    if (!lista.isEmpty() && lista.constFirst().version < 1)
        return inicio + nombrar(lista.constFirst()) +
               QStringLiteral(" es la primera y las versiones empiezan en 1") + fin;
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const Migracion &anterior = lista[i - 1];
        const Migracion &m = lista[i];
        if (m.version == anterior.version)
            return inicio + nombrar(m) + QStringLiteral(" repite ") + nombrar(anterior) + fin;
        if (m.version < anterior.version)
            return inicio + nombrar(m) + QStringLiteral(" sigue a ") + nombrar(anterior) +
                   QStringLiteral(" y es menor") + fin;
    }
    return QString();
}

int versionActual(ADODB::Connection &cn)
{
    return versionEn(cn, QString::fromLatin1(TablaVersionEsquema));
}

int versionDatosActual(ADODB::Connection &cn)
{
    return versionEn(cn, QString::fromLatin1(TablaVersionDatos));
}

QString literal(const QString &texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

namespace {

// Every column of the final schema's tables and views, by "table.column" in lower case.
QHash<QString, QString> leerOrtografia()
{
    QHash<QString, QString> nombres;
    const QTemporaryDir carpeta;
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("ortografia.db"));
    if (!carpeta.isValid() || !QFile(ruta).open(QIODevice::WriteOnly))
        return nombres;
    try {
        ADODB::Connection cn;
        cn.Open(QStringLiteral("Provider=SQLite;Data Source=%1").arg(ruta));
        if (aplicarMigraciones(cn, migraciones()).ok) {
            QStringList tablas;
            for (auto rs = cn.Execute(QStringLiteral(
                     "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name"));
                 rs && !rs->Eof(); rs->MoveNext())
                tablas << rs->Fields(0).Value().texto();
            for (const QString &t : std::as_const(tablas)) {
                // A name of the schema's own catalog, quoted as an identifier.
                auto rs = cn.Execute(QStringLiteral("SELECT * FROM \"%1\" WHERE 1 = 0")
                                         .arg(QString(t).replace(u'"', QStringLiteral("\"\""))));
                for (int i = 0; rs && i < rs->FieldCount(); ++i) {
                    const QString c = rs->Fields(i).Name();
                    nombres.insert(t.toLower() + u'.' + c.toLower(), c);
                }
            }
        }
        cn.Close();
    } catch (const ErrorVB &e) {
        qWarning("No se leyeron los nombres del esquema: %s", qUtf8Printable(e.Description));
    }
    return nombres;
}

} // namespace

QHash<QString, QString> nombresDeColumnas(const QString &archivo)
{
    QHash<QString, QString> nombres;
    if (QFile guardado(archivo); !archivo.isEmpty() && guardado.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString &linea : QString::fromUtf8(guardado.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (const qsizetype tab = linea.indexOf(u'\t'); tab > 0)
                nombres.insert(linea.left(tab), linea.mid(tab + 1));
        if (!nombres.isEmpty())
            return nombres;
    }
    nombres = leerOrtografia();
    if (archivo.isEmpty() || nombres.isEmpty() || !QDir().mkpath(QFileInfo(archivo).absolutePath()))
        return nombres;
    QStringList lineas;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        lineas << it.key() + u'\t' + it.value();
    QSaveFile guardar(archivo);
    if (!guardar.open(QIODevice::WriteOnly | QIODevice::Text) ||
        guardar.write(lineas.join(u'\n').toUtf8()) < 0 || !guardar.commit())
        qWarning("No se guardaron los nombres del esquema en %s", qUtf8Printable(archivo));
    return nombres;
}

QString ortografiaColumna(const QString &tabla, const QString &columna)
{
    static const QHash<QString, QString> nombres = [] {
        const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return nombresDeColumnas(
            carpeta.isEmpty()
                ? QString()
                : QDir(carpeta).filePath(QStringLiteral("nombres-esquema-%1.tsv").arg(versionFinal())));
    }();
    return nombres.value(tabla.toLower() + u'.' + columna.toLower());
}

Resultado aplicar(ADODB::Connection &cn)
{
    Resultado r = aplicarMigraciones(cn, migraciones());
    if (!r.ok)
        return r;
    if (cn.motor() == SqlDialecto::Motor::PostgreSQL)
        ADODB::fijarOrtografiaColumnas(&ortografiaColumna);
    const Resultado datos = aplicarDatosDeReferencia(cn);
    r.versionDatos = datos.version;
    if (!datos.ok) {
        r.ok = false;
        r.mensaje = datos.mensaje;
    }
    return r;
}

Resultado aplicarMigraciones(ADODB::Connection &cn, const QList<Migracion> &lista)
{
    Resultado r;
    r.mensaje = comprobarOrden(lista);
    if (!r.mensaje.isEmpty()) {
        r.ok = false;
        return r;
    }
    const int ultima = lista.isEmpty() ? 0 : lista.constLast().version;
    try {
        r.versionAnterior = r.version = versionActual(cn);
    } catch (const ErrorVB &e) {
        r.ok = false;
        r.mensaje = QStringLiteral("No se pudo leer la versión de la base de datos: %1").arg(e.Description);
        return r;
    }
    const QString masNueva =
        QStringLiteral("La base de datos está en la versión %1 y este programa llega a la "
                       "%2: actualice el programa.");
    if (r.version > ultima) {
        r.ok = false;
        r.mensaje = masNueva.arg(r.version).arg(ultima);
        return r;
    }
    const Migracion *fallida = nullptr;
    QString error;
    if (!aplicarPasos(cn, lista, QString::fromLatin1(TablaVersionEsquema), TablaVersion, r.version, fallida,
                      error)) {
        r.ok = false;
        r.mensaje =
            QStringLiteral(
                "Falló la migración %1 del esquema (%2): %3. La base de datos quedó en la versión %4.")
                .arg(fallida->version)
                .arg(fallida->descripcion, error)
                .arg(r.version);
        return r;
    }
    if (r.version > ultima) {
        r.ok = false;
        r.mensaje = masNueva.arg(r.version).arg(ultima);
    }
    return r;
}

Resultado aplicarDatosDeReferencia(ADODB::Connection &cn, const QList<Migracion> &lista)
{
    Resultado r;
    r.mensaje = comprobarOrden(lista);
    if (!r.mensaje.isEmpty()) {
        r.ok = false;
        return r;
    }
    try {
        r.versionAnterior = r.version = r.versionDatos = versionDatosActual(cn);
    } catch (const ErrorVB &e) {
        r.ok = false;
        r.mensaje =
            QStringLiteral("No se pudo leer la versión de los datos de referencia: %1").arg(e.Description);
        return r;
    }
    const Migracion *fallido = nullptr;
    QString error;
    const bool ok = aplicarPasos(cn, lista, QString::fromLatin1(TablaVersionDatos), TablaDatos, r.version,
                                 fallido, error);
    r.versionDatos = r.version;
    if (!ok) {
        r.ok = false;
        r.mensaje = QStringLiteral("Falló el paso %1 de los datos de referencia (%2): %3. Los datos de "
                                   "referencia quedaron en la versión %4.")
                        .arg(fallido->version)
                        .arg(fallido->descripcion, error)
                        .arg(r.version);
    }
    return r;
}

} // namespace Esquema
