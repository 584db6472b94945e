#pragma once
// The statements of each migration, one function per migration, defined in the source file of its
// group of tables (migraciones_<grupo>.cpp). Their versions and descriptions are given in one
// place, the list of esquema.cpp.

#include <QString>

namespace Esquema::Sql {

// migraciones_base.cpp
QString tablasDeInicio();
// migraciones_util.cpp
QString registroDeAcciones();
// migraciones_sinonimos.cpp
QString cajasCompartidas();
// migraciones_busqueda.cpp
QString tablasDeCodigos();
QString vendedorDeClientes();
QString vistaDeArticulos();
// migraciones_consultas.cpp
QString clientesYProveedores();
// migraciones_empresa.cpp
QString datosDeEmpresa();
// migraciones_formularios.cpp
QString disposicionDeFormularios();
// migraciones_ventanas_consulta.cpp
QString consultasEnArbol();
// migraciones_documentos.cpp
QString tiposDeComprobante();
// migraciones_comprobantes.cpp
QString serviciosDeComprobantes();
// migraciones_tareas.cpp
QString tareas();
// migraciones_lineas_saldos.cpp
QString lineasYSaldosDeComprobantes();
// migraciones_talonarios.cpp
QString numeracionDeComprobantes();
// migraciones_numeracion_grabacion.cpp
QString numeracionEnLaGrabacion();
// migraciones_visor.cpp
QString visorDeComprobantes();
// migraciones_detalle_visor.cpp
QString detalleDelVisor();
QString importesDeAsientos();
// migraciones_monedas.cpp
QString monedasYCotizaciones();
// migraciones_percepciones.cpp
QString percepcionesYCompras();
// migraciones_precios.cpp
QString preciosDeArticulos();
// migraciones_cargador.cpp
QString cargadorDeComprobantes();
// migraciones_equivalencias.cpp
QString equivalenciasDeUnidades();
// migraciones_cargador_fin.cpp
QString finDeLineaDelCargador();
// migraciones_valores.cpp
QString mediosDePagoYCheques();
// migraciones_stock.cpp
QString movimientosDeStock();
// migraciones_ventas.cpp
QString stockEnOferta();
// migraciones_consulta_f5.cpp
QString costoYPreciosDeArticulos();
// migraciones_bienes_de_uso.cpp
QString cuentasDeBienesDeUso();
// migraciones_asientos_stock.cpp
QString asientosDeStock();
// migraciones_lanzamiento.cpp
QString lanzamientoDeVentas();
// migraciones_insumos.cpp
QString insumosDeProduccion();
// migraciones_encabezado_ventas.cpp
QString datosDeCuentasDelEncabezado();
// migraciones_lineas_ventas.cpp
QString markUpDeFamilias();
// migraciones_condiciones_venta.cpp
QString condicionesDeVentaDelEncabezado();
// migraciones_admision_articulos.cpp
QString admisionDeArticulos();
// migraciones_registro_articulo.cpp
QString registroDeArticuloEnLinea();
// migraciones_cuentas_usuarios.cpp
QString cuentasMedioDePagoPorUsuario();
QString cuentaDelCliente();
// migraciones_condicion_lista.cpp
QString condicionYListaDeVenta();
// migraciones_llenado_articulo.cpp
QString unidadDeStockDeArticulos();
// migraciones_celda_cantidad.cpp
QString preparacionDePedidos();
// migraciones_deposito_mm.cpp
QString limitesDeDeposito();
// migraciones_celdas_pago.cpp
QString celdasDePago();

} // namespace Esquema::Sql
