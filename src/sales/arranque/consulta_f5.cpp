#include "sales/arranque/consulta_f5.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/equipos.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "lookup/subconsultalike.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/soporte.h"

#include <QObject>
#include <QVariant>

namespace Ventas {

namespace {

using AyudasVentas::igual;
using TeclasVB::TeclaEnter;

// A stored code (price list, warehouse, article) in its column's width.
Valor codigoDe(const QString &codigo, int ancho)
{
    return Valor(ToziJix2::CodigoFormateado(codigo, ancho));
}

QString textoDe(const Valor &v)
{
    return v.textoNoNulo();
}

} // namespace

// ---- Controls ------------------------------------------------------------------------------------

QString ControlObjeto::Name() const
{
    return m_objeto ? m_objeto->objectName() : QString();
}

QString ControlObjeto::Tag() const
{
    return m_objeto ? m_objeto->property("Tag").toString() : QString();
}

QString ControlObjeto::Text() const
{
    return m_objeto ? m_objeto->property("text").toString() : QString();
}

void ControlObjeto::setText(const QString &texto)
{
    if (m_objeto)
        m_objeto->setProperty("text", texto);
}

QString CampoF5::Tag() const
{
    return m_estado.txtfields.at(std::size_t(m_indice)).Tag;
}

QString CampoF5::Text() const
{
    return m_estado.txtfields.at(std::size_t(m_indice)).Text;
}

void CampoF5::setText(const QString &texto)
{
    m_estado.txtfields.at(std::size_t(m_indice)).Text = texto;
}

// ---- The form mode -------------------------------------------------------------------------------

QString VendedorDeUsuario(const QString &usuario)
{
    if (usuario.trimmed().isEmpty())
        return QString();
    return gDB_Dll()
        .DatosTabla(QStringLiteral("TA_Usuarios"), usuario.trimmed(), QStringLiteral("IdVendedor"),
                    QStringLiteral("NOMBRE"))
        .textoNoNulo()
        .trimmed();
}

ModoConsultaF5 ModoDeConsulta(const BanderasLanzamiento &b, bool comodato, bool porCuentaYOrden,
                              const QString &usuario, const LectorAjuste &cfg)
{
    ModoConsultaF5 m;
    if (b.mDevolucionProveedores || porCuentaYOrden) {
        m.mTipoLista = QStringLiteral("C");
        m.mTablaMotivos = QStringLiteral("V_TA_MotivoCpra");
        m.mTablaClientes = QStringLiteral("VT_Proveedores");
    }
    m.mDevolucionProveedores = b.mDevolucionProveedores;
    m.mPedidoCentroDist = b.mSoloNotasPedidoCD;
    m.mComodato = comodato;
    m.mMostrarStockenConsultas = ModGlobal::gMostrarStockenConsultas;
    m.mUsaConsultaLike = ModGlobal::gUsaConsultaLike;
    m.mVendedorUsuario = VendedorDeUsuario(usuario);
    if (cfg) {
        m.mCuentaCtroDist = cfg(QStringLiteral("CuentaCtroDist")).trimmed();
        m.mConsultaPorCodigo = AjusteSi(cfg, QStringLiteral("ConsultaPorCodigo"));
    }
    return m;
}

// ---- SQL texts -----------------------------------------------------------------------------------

QString ConsultaF5::SqlClasePrecios()
{
    return QStringLiteral(
        "select right(Clave,1) as Codigo,Valor from ta_configuracion where clave like '%NOM!_PCLASE%' "
        "ESCAPE '!'");
}

QString ConsultaF5::SqlCondicionVenta()
{
    return QStringLiteral(
        "SELECT DESCRIPCION, IDCOND_CPRA_VTA , CANTIDADDIAS, HABILITADOPARA FROM V_TA_CPRA_VTA "
        "WHERE CHARINDEX('V',HABILITADOPARA,1)>0 ORDER BY DESCRIPCION ");
}

QString ConsultaF5::SqlMantenimientos()
{
    return Documento::SqlEquiposDeCuenta();
}

ADODB::Sentencia ConsultaF5::SqlSucursales(const QString &cuenta)
{
    return {QStringLiteral(
                "SELECT SUCURSAL, RAZON_SOCIAL, CONTACTO, LOCALIDAD FROM MA_CUENTASSUC WHERE CODIGO = ? "
                "AND DADA_DE_BAJA = 0"),
            {Valor(cuenta)}};
}

ADODB::Sentencia ConsultaF5::SqlImputacion(const QStringList &cuentasEspeciales)
{
    QList<Valor> lista;
    for (const QString &c : cuentasEspeciales)
        lista << Valor(c);
    // An empty list would make "in()" invalid SQL: a value no code holds stands for none.
    if (lista.isEmpty())
        lista << Valor(QString());
    QString marcas = QStringLiteral("?");
    for (qsizetype i = 1; i < lista.size(); ++i)
        marcas += QStringLiteral(",?");
    return {QStringLiteral(
                "SELECT CODIGO,DESCRIPCION FROM MA_CUENTAS WHERE  (TIPOVISTA IS NULL OR TIPOVISTA = '') "
                "AND  (MEDIODEPAGO IS NULL OR MEDIODEPAGO = '' OR MEDIODEPAGO = 'RI' OR MEDIODEPAGO = "
                "'RG' OR  MEDIODEPAGO = 'RB') AND TITULO = 0 and not codigo in(") +
                marcas + QStringLiteral(") ORDER BY DESCRIPCION"),
            lista};
}

ADODB::Sentencia ConsultaF5::SqlListasPrecios(const QString &tipoLista)
{
    return {QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = ?"),
            {Valor(tipoLista)}};
}

ADODB::Sentencia ConsultaF5::SqlUnidades(const QString &articulo)
{
    if (articulo.trimmed().isEmpty())
        return {QStringLiteral("v_ta_unidad"), {}};
    return {QStringLiteral(
                "SELECT V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad FROM V_TA_Unidad LEFT OUTER JOIN "
                "S_TA_EQUIV ON (V_TA_Unidad.IdUnidad = S_TA_EQUIV.IDUNIDAD OR V_TA_Unidad.IdUnidad = "
                "S_TA_EQUIV.IDUNIDAD_EQUIV) WHERE S_TA_EQUIV.IDARTICULO = ? GROUP BY "
                "V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad"),
            {codigoDe(articulo, ToziJix2::AnchoCodigoArticulo)}};
}

ADODB::Sentencia ConsultaF5::SqlDescripcion(const QString &texto)
{
    QString sql = QStringLiteral("SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION + ' - ' + "
                                 "COALESCE(V_TA_TipoArticulo.DESCRIPCION, '') AS DESCRIPCION, "
                                 "V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PRECIO1, "
                                 "V_MA_ARTICULOS.PRECIO2, V_MA_ARTICULOS.PRECIO3 FROM V_MA_ARTICULOS LEFT "
                                 "OUTER JOIN V_TA_TipoArticulo ON "
                                 "V_MA_ARTICULOS.IdTipo = V_TA_TipoArticulo.IdTipo WHERE ");
    // A blank text searches every description; any other is found as given.
    const Condicion c = Condicion::Y(
        {Condicion::Como(QStringLiteral("V_MA_ARTICULOS.DESCRIPCION"),
                         texto.trimmed().isEmpty() ? QString() : texto, Condicion::Forma::Contiene, false),
         Condicion(QStringLiteral("V_MA_ARTICULOS.SUSPENDIDO = 0"))});
    return {sql + c.texto(), c.valores()};
}

QString ConsultaF5::DetalleCuenta(const QString &codigo, const QString &descripcion)
{
    const QString marca(2, QChar(255));
    return marca + codigo.trimmed() + marca + descripcion.trimmed();
}

// ---- The command ---------------------------------------------------------------------------------

ConsultaF5::ConsultaF5(AnfitrionConsultaF5 &anfitrion, EstadoVentas &estado, const ModoConsultaF5 &modo)
    : m_anfitrion(anfitrion), m_estado(estado), m_modo(modo)
{
}

QString ConsultaF5::textoCampo(const QString &dataField) const
{
    const int i = m_estado.IndiceCampo(dataField);
    return i < 0 ? QString() : m_estado.txtfields[std::size_t(i)].Text;
}

void ConsultaF5::fijaCampo(const QString &dataField, const QString &texto)
{
    const int i = m_estado.IndiceCampo(dataField);
    if (i >= 0)
        m_estado.txtfields[std::size_t(i)].Text = texto;
}

bool ConsultaF5::lineasBloqueadas() const
{
    AreaLineas *a = m_anfitrion.Lineas();
    return a && a->mLineasBloqueadas;
}

void ConsultaF5::CmdConsultar()
{
    // 1. The code search box open over a header field hands its text to that field.
    if (m_anfitrion.BusquedaCodigo1Visible()) {
        const int i = m_estado.mIndiceCampoActual;
        if (i >= 0 && std::size_t(i) < m_estado.txtfields.size())
            m_estado.txtfields[std::size_t(i)].Text = m_anfitrion.BusquedaCodigo1Texto();
        m_anfitrion.OcultaBusquedaCodigo1();
    }
    ControlF5 *control = m_anfitrion.ControlActivo();
    if (!control)
        return;
    // 2. The header account; 3. the dispatch key.
    const QString cuenta = textoCampo(QStringLiteral("CUENTA"));
    QString clave = control->Tag();
    if (igual(clave, QStringLiteral("V_TA_MotivoVta")))
        clave = m_modo.mTablaMotivos;
    // 4. The brand frame's two keys end here; no key, nothing.
    if (igual(clave, QStringLiteral("ArticuloMarca")) || igual(clave, QStringLiteral("Marca"))) {
        marca(clave, *control);
        return;
    }
    if (clave.isEmpty())
        return;
    const Resultado r = despacho(clave, *control, cuenta);
    if (r.seguir && !r.valor.isEmpty())
        seguimiento(*control, clave, r.valor);
}

ConsultaF5::Resultado ConsultaF5::consultaSearch(const QString &sql, const QString &campo,
                                                 const QString &where, const QStringList &devueltos,
                                                 QStringList *valores, const QList<Valor> &parametros)
{
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = campo;
    c.Parametros = parametros;
    if (!c.CmpsDevueltos)
        c.CmpsDevueltos = nuevaColeccion();
    c.CmpsDevueltos->clear();
    for (const QString &d : devueltos)
        c.CmpsDevueltos->append(Valor(d));
    QString busqueda, condicion = where;
    c.ConsultaSearch(sql, c.CmpsDevueltos, QString(), busqueda, condicion);
    if (valores) {
        valores->clear();
        if (c.Valores)
            for (const Valor &v : std::as_const(*c.Valores))
                valores->append(textoDe(v));
    }
    return {textoDe(c.ValorDevuelto), true};
}

ConsultaF5::Resultado ConsultaF5::despacho(const QString &clave, ControlF5 &control, const QString &cuenta)
{
    if (igual(clave, QStringLiteral("CLASEPR")))
        return consultaSearch(SqlClasePrecios(), QStringLiteral("Codigo"));
    if (igual(clave, QStringLiteral("FECHA"))) {
        const std::optional<QString> fecha = m_anfitrion.SeleccionaFecha(control.Text());
        return {fecha.value_or(QString()), true};
    }
    if (igual(clave, QStringLiteral("V_TA_CPRA_VTA")))
        return consultaSearch(SqlCondicionVenta(), QStringLiteral("IDCOND_CPRA_VTA"));
    if (igual(clave, QStringLiteral("AP_COMPROBANTES"))) {
        const QString r = m_anfitrion.ConsultaComprobante(
            QStringLiteral("FC"), Condicion::Igual(QStringLiteral("CUENTA"), Valor(cuenta)));
        // A shorter key fills what it holds.
        fijaCampo(QStringLiteral("AP_SUCURSAL"), r.mid(0, 4));
        fijaCampo(QStringLiteral("AP_NUMERO"), r.mid(4, 8));
        fijaCampo(QStringLiteral("AP_LETRA"), r.mid(12, 1));
        m_anfitrion.txtfields_KeyDown(control.Index());
        return {};
    }
    if (igual(clave, TagOrdenTrabajo)) {
        const QString r = m_anfitrion.ConsultaComprobante(
            QStringLiteral("OT"), Condicion::Igual(QStringLiteral("CUENTA"), Valor(cuenta)));
        fijaCampo(QStringLiteral("ADICIONALDMD"), r);
        return {};
    }
    if (igual(clave, QStringLiteral("V_MA_MANTENIMIENTOS")))
        return consultaSearch(SqlMantenimientos(), QStringLiteral("Codigo"), QString(), {}, nullptr,
                              {Valor(cuenta)});
    if (igual(clave, QStringLiteral("VT_CLIENTES")))
        return clientes(control);
    if (igual(clave, QStringLiteral("ma_cuentassuc")))
        return consultaSearch(SqlSucursales(cuenta), QStringLiteral("sucursal"));
    if (igual(clave, QStringLiteral("V_MA_ARTICULOS")))
        return articulos(control);
    if (igual(clave, QStringLiteral("V_TA_TAREAS"))) {
        if (lineasBloqueadas())
            return {};
        return consultaSearch(QStringLiteral("V_TA_TAREAS"), QStringLiteral("IDTAREA"),
                              QStringLiteral(" CHARINDEX('V',HABILITARPARA)>0"));
    }
    if (igual(clave, QStringLiteral("IMPUTACION"))) {
        QStringList valores;
        Resultado r = consultaSearch(SqlImputacion(m_anfitrion.ListaCuentasEspeciales()),
                                     QStringLiteral("CODIGO"), {QStringLiteral("DESCRIPCION")}, &valores);
        fijaCampo(QStringLiteral("CodigoImputacion"), r.valor);
        if (r.valor.isEmpty())
            return {};
        m_anfitrion.FijaDescImputacion(valores.value(0));
        return r;
    }
    if (igual(clave, QStringLiteral("V_TA_VENDEDORES")))
        return consultaSearch(QStringLiteral("SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES"),
                              QStringLiteral("IDVENDEDOR"));
    if (igual(clave, QStringLiteral("V_MA_PRECIOS")) || igual(clave, QStringLiteral("V_MA_PRECIOSCAB"))) {
        if (AreaLineas *a = m_anfitrion.Lineas(); a && a->mLineasBloqueadas) {
            // The lock stays only while work orders may not be changed on the invoice.
            a->mLineasBloqueadas = igual(m_anfitrion.ModificaFaturaDeOT().trimmed(), QStringLiteral("NO"));
            if (a->mLineasBloqueadas)
                return {};
        }
        return consultaSearch(SqlListasPrecios(m_modo.mTipoLista), QStringLiteral("IDLISTA"));
    }
    if (igual(clave, QStringLiteral("V_TA_DEPOSITO"))) {
        if (lineasBloqueadas())
            return {};
        return consultaSearch(QStringLiteral("SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO"),
                              QStringLiteral("IDDEPOSITO"));
    }
    if (igual(clave, QStringLiteral("V_MV_REPARTO"))) {
        const Resultado r = consultaSearch(QStringLiteral("MV_VIAJES"), QStringLiteral("IdComprobante"));
        if (ControlF5 *reparto = m_anfitrion.Control(QStringLiteral("txtReparto")))
            reparto->setText(r.valor);
        m_anfitrion.txtReparto_KeyDown();
        return {};
    }
    if (igual(clave, QStringLiteral("V_TA_Unidad"))) {
        QString articulo;
        if (AreaLineas *a = m_anfitrion.Lineas())
            articulo = a->MSFlexGrid2.TextMatrix(a->MSFlexGrid2.Row(), ColArticulo::Codigo);
        return consultaSearch(SqlUnidades(articulo), QStringLiteral("idunidad"));
    }
    if (igual(clave, QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"))) {
        QStringList valores;
        const Resultado r = consultaSearch(
            QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO"),
            QStringLiteral(
                "(TIPOVISTA IS NULL OR TIPOVISTA = '') AND (MEDIODEPAGO IS NULL OR MEDIODEPAGO = '' OR "
                "MEDIODEPAGO = 'RI' OR MEDIODEPAGO = 'RG' OR MEDIODEPAGO = 'RB')  AND TITULO = 0"),
            {QStringLiteral("DESCRIPCION")}, &valores);
        if (r.valor.trimmed().isEmpty())
            return {};
        return {DetalleCuenta(r.valor, valores.value(0)), true};
    }
    // Any other key names a table.
    QString tabla = clave, display, cl1, cl2;
    Def_QConsulta::ConsultaTabla(tabla, display, cl1, cl2, true, QString());
    return {cl1, true};
}

ConsultaF5::Resultado ConsultaF5::clientes(ControlF5 &control)
{
    if (m_modo.mPedidoCentroDist) {
        const Resultado r = consultaSearch(QStringLiteral("v_ta_unidadnegocio"), QStringLiteral("CODIGO"));
        gUnegocioDestino = r.valor;
        fijaCampo(QStringLiteral("CUENTA"), m_modo.mCuentaCtroDist);
        const QString descripcion =
            gDB_Dll()
                .DatosTabla(QStringLiteral("v_ta_unidadnegocio"), gUnegocioDestino.trimmed(),
                            QStringLiteral("Descripcion"), QStringLiteral("Codigo"))
                .textoNoNulo();
        const QString tc = m_anfitrion.FNTC();
        if (igual(tc, QStringLiteral("NP")))
            m_anfitrion.FijaCaption(QStringLiteral("Nota de Pedido a: ") + gUnegocioDestino + u' ' +
                                    descripcion);
        else if (igual(tc, QStringLiteral("RM")))
            m_anfitrion.FijaCaption(QStringLiteral("Transferencia a: ") + gUnegocioDestino + u' ' +
                                    descripcion);
        return {};
    }
    const Condicion filtro =
        m_modo.mVendedorUsuario.trimmed().isEmpty()
            ? Condicion()
            : Condicion::Igual(QStringLiteral("IDVENDEDOR"), Valor(m_modo.mVendedorUsuario));
    if (m_modo.mUsaConsultaLike) {
        QString texto = control.Text(), resultado;
        ModGlobal::SubConsultaLike(m_modo.mTablaClientes, texto, resultado, false, filtro);
        return {resultado, true};
    }
    return consultaSearch(m_modo.mTablaClientes, QStringLiteral("CODIGO"), filtro.texto(), {}, nullptr,
                          filtro.valores());
}

ConsultaF5::Resultado ConsultaF5::articulos(ControlF5 &control)
{
    if (lineasBloqueadas())
        return {};
    Condicion filtroLista;
    const QString lista = textoCampo(QStringLiteral("IdLista"));
    if (!lista.trimmed().isEmpty())
        filtroLista =
            Condicion(QStringLiteral("(v_ma_precios.Idlista = ? and v_ma_precios.TipoLista = '") +
                          (m_modo.mDevolucionProveedores ? QStringLiteral("C") : QStringLiteral("V")) +
                          QStringLiteral("')"),
                      {codigoDe(lista, 4)});
    QString tabla = QStringLiteral("Stk_MA_Articulos");
    if (!m_modo.mMostrarStockenConsultas) {
        tabla = QStringLiteral("V_MA_Articulos");
        m_anfitrion.FijaChkStockDeposito(false);
    }
    QString modo = m_anfitrion.TipoConsulta();
    if (modo.isEmpty()) {
        modo = QStringLiteral("NM");
        m_anfitrion.FijaTipoConsulta(modo);
    }
    QString elegido;
    if (igual(modo, QStringLiteral("MP"))) {
        seleccionMultiple(control, tabla, elegido);
    } else if (igual(modo, QStringLiteral("CT"))) {
        const QString texto = control.Text().trimmed();
        control.setText(QString());
        elegido = consultaSearch(SqlDescripcion(texto), QStringLiteral("IdArticulo")).valor.trimmed();
    } else {
        QString texto = control.Text();
        Condicion extra;
        if (m_anfitrion.ChkStockDeposito()) {
            extra = Condicion(QStringLiteral("(Deposito = ? OR DEPOSITO = '' OR DEPOSITO IS NULL)"),
                              {codigoDe(textoCampo(QStringLiteral("iddeposito")), 4)});
            if (m_modo.mComodato)
                extra.y(Condicion(QStringLiteral("ENCOMODATO = 1")));
            extra.y(filtroLista);
        } else if (m_modo.mComodato) {
            extra = Condicion(QStringLiteral(" ENCOMODATO = 1 "));
            extra.y(filtroLista);
        } else {
            extra = filtroLista;
        }
        ModGlobal::SubConsultaLike(tabla, texto, elegido, m_modo.mConsultaPorCodigo, extra);
        control.setText(QString());
    }
    if (elegido.trimmed().isEmpty())
        return {};
    return {elegido, true};
}

void ConsultaF5::seleccionMultiple(ControlF5 &control, const QString &tabla, QString &elegido)
{
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.Checks = true;
    c.UsaCantidades = true;
    c.CampoDevuelto = QStringLiteral("IDARTICULO");
    QString texto = control.Text(), resultado;
    ModGlobal::SubConsultaLike(tabla, texto, resultado, 0, false, QString());
    control.setText(QString());
    elegido = textoDe(c.ValorDevuelto);
    const RefColeccion valores = c.Valores;
    const RefColeccion cantidades = c.Cantidades;
    AreaLineas *a = m_anfitrion.Lineas();
    ClsCmnCptes *cmn = m_anfitrion.Cmn();
    if (a && cmn && valores) {
        a->mInsertandoSeleccionMultiple = true;
        GrillaFlex &g = a->MSFlexGrid2;
        EditorCelda &editor = a->txtEdit2;
        for (int i = 0; i < valores->size(); ++i) {
            const QString codigo = textoDe(valores->at(i)).trimmed();
            const int fila = g.Row();
            g.setTextMatrix(fila, ColArticulo::Codigo, codigo);
            g.setTextMatrix(fila, ColArticulo::CantidadConsulta, g.TextMatrix(fila, ColArticulo::Cantidad));
            g.setCol(ColArticulo::Codigo);
            cmn->TextPropiedades(&editor, ColArticulo::Codigo);
            editor.setText(codigo);
            std::int16_t tecla = TeclaEnter;
            a->MsflexGridEdt(g, editor, tecla);
            a->mHayError = false;
            std::int16_t enter = TeclaEnter;
            a->TxtEdit2_KeyDown(enter, 0);
            m_anfitrion.EventosPendientes();
            if (a->mHayError) {
                // A refused code has no quantity to confirm; the next code takes its row.
                editor.setVisible(false);
                continue;
            }
            // The quantity typed in the lookup for this row, when there is one above 0; otherwise
            // the cell keeps what it holds.
            const double cantidad =
                cantidades && i < cantidades->size() ? ToziJix2::TextoANumero(textoDe(cantidades->at(i))) : 0;
            if (cantidad > 0)
                g.setNumero(g.Row(), ColArticulo::Cantidad, cantidad);
            g.setCol(ColArticulo::Cantidad);
            cmn->TextPropiedades(&editor, ColArticulo::Cantidad);
            tecla = TeclaEnter;
            a->MsflexGridEdt(g, editor, tecla);
            enter = TeclaEnter;
            a->TxtEdit2_KeyDown(enter, 0);
            m_anfitrion.EventosPendientes();
        }
        a->mInsertandoSeleccionMultiple = false;
    }
    control.setText(QString());
}

void ConsultaF5::marca(const QString &clave, ControlF5 &control)
{
    if (igual(clave, QStringLiteral("Marca"))) {
        const Resultado r = consultaSearch(
            QStringLiteral("SELECT DESCRIPCION, IDTIPO FROM V_TA_TIPOARTICULO ORDER BY DESCRIPCION"),
            QStringLiteral("DESCRIPCION"));
        if (ControlF5 *nombre = m_anfitrion.Control(QStringLiteral("TxtMarca_Nombre")))
            nombre->setText(r.valor);
        m_anfitrion.TxtMarca_Nombre_KeyDown();
        return;
    }
    ControlF5 *nombre = m_anfitrion.Control(QStringLiteral("TxtMarca_Nombre"));
    QString texto = control.Text(), resultado;
    ModGlobal::SubConsultaLike(
        QStringLiteral("Stk_MA_Articulos"), texto, resultado, m_modo.mConsultaPorCodigo,
        Condicion::Igual(QStringLiteral("DescMarca"), Valor(nombre ? nombre->Text() : QString())));
    const QString elegido = textoDe(gLib_ClsCons3().ValorDevuelto);
    if (elegido.trimmed().isEmpty())
        return;
    ADODB::Recordset rs;
    if (ModGlobal::BuscaArticuloPorCodigo(ToziJix2::CodigoFormateado(elegido, ToziJix2::AnchoCodigoArticulo),
                                          rs)) {
        if (ControlF5 *cod = m_anfitrion.Control(QStringLiteral("TxtMarca_CodArtProv")))
            cod->setText(
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("CodigoArtProveedor")).Value()).texto());
        m_anfitrion.FijaDescArticulo(
            ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).texto());
    }
    if (rs.State() != ADODB::adStateClosed)
        rs.Close();
    m_anfitrion.TxtMarca_CodArtProv_KeyDown();
}

void ConsultaF5::seguimiento(ControlF5 &control, const QString &clave, const QString &valor)
{
    control.setText(igual(clave, QStringLiteral("fecha")) ? valor : valor.trimmed());
    const QString nombre = control.Name();
    AreaLineas *a = m_anfitrion.Lineas();
    std::int16_t enter = TeclaEnter;
    if (igual(nombre, QStringLiteral("txtfields"))) {
        if (!valor.trimmed().isEmpty())
            m_anfitrion.txtfields_KeyDown(control.Index());
    } else if (igual(nombre, QStringLiteral("txtaux1"))) {
        m_anfitrion.TxtAux1_KeyPress();
    } else if (a && igual(nombre, QStringLiteral("txtedit"))) {
        a->txtEdit.setVisible(true);
        a->FocoEnEditor(a->txtEdit);
        a->txtEdit_KeyDown(enter, 0);
    } else if (a && igual(nombre, QStringLiteral("txtedit2"))) {
        a->txtEdit2.setVisible(true);
        a->FocoEnEditor(a->txtEdit2);
        a->TxtEdit2_KeyDown(enter, 0);
    } else if (a && igual(nombre, QStringLiteral("txtedit3"))) {
        a->txtEdit3.setVisible(true);
        a->FocoEnEditor(a->txtEdit3);
        a->txtEdit3_KeyDown(enter, 0);
    }
}

} // namespace Ventas
