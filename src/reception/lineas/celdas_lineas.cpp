// The cell rules of the reception's line grids: the task code (the line filled from the task
// catalogue, the hour rate by price class, the task data dialog), the hours and hour rate of a task,
// the description and amount of an other concept; the article code of a supplies line (the line
// filled from the article master, its price, notes and stock), its quantity and its discount. Every
// typed code reaches the database bound.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/numeracion/ast.h"
#include "document/stock/stock.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"

namespace Recepcion {

namespace {

// The system colours of a quantity cell: tool-tip background (the stock does not cover it) and
// window background.
constexpr ColorVB ColorFaltaStock = static_cast<ColorVB>(0x80000018u);
constexpr ColorVB ColorVentana = static_cast<ColorVB>(0x80000005u);

// The width of the description cell of a supplies line.
constexpr int LargoDescripcionArticulo = 50;

bool ajusteCeldaSi(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave))
               .trimmed()
               .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

// A column of a row, a null read as empty text.
QString columnaTexto(ADODB::Recordset &rs, const char *columna)
{
    return rs.Fields(QLatin1String(columna)).Value().textoNoNulo();
}

// A yes/no column: a null is false; a text reads as the yes/no texts do.
bool columnaBandera(ADODB::Recordset &rs, const char *columna)
{
    const Valor v = rs.Fields(QLatin1String(columna)).Value();
    if (v.esNull() || v.esEmpty())
        return false;
    try {
        return v.CBool();
    } catch (const ErrorVB &) {
        return ModGlobal::TextoABooleano(v.textoNoNulo());
    }
}

// The row of a catalogue whose key, trimmed, is the code typed (trimmed); the recordset is left
// closed when there is none. The table and key are the form's own names; the code is bound.
bool buscaPorCodigo(ADODB::Recordset &rs, const char *tabla, const char *clave, const QString &codigo)
{
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE LTRIM(RTRIM(%2)) = ?")
                      .arg(QLatin1String(tabla), QLatin1String(clave));
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo.trimmed())});
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        return true;
    gDB_Dll().CierraRecordset(rs);
    return false;
}

QString letraDeCelda(const EstadoRecepcion::Validacion &v)
{
    return ast::LetraComprobante(v.condIvaEmpresa, v.condIvaCliente);
}

// The task line priced again: rate shown, total, exemption and rate without VAT.
void repreciaTarea(EstadoRecepcion &f, const EstadoRecepcion::Validacion &v, const QString &codigo)
{
    GrillaFlex &g = f.MSFlexGrid1;
    f.mTotales().TotalizaLineaTareas(g, g.Row(), letraDeCelda(v), codigo, false, f.ChkServiciosExentos);
}

// The supplies line's amounts computed again.
void recalculaArticulo(EstadoRecepcion &f, const EstadoRecepcion::Validacion &v, const QString &codigo)
{
    GrillaFlex &g = f.MSFlexGrid2;
    QString letra = letraDeCelda(v);
    f.mTotales().TotalizaLineaArticulos(g, g.Row(), letra, codigo, false, false, f.ChkInsumosExentos, true,
                                        QString(), true);
}

// The last ten prices of the article for the reception's customer, into the list the price cell
// shows.
void reabreUltimosPrecios(EstadoRecepcion &f, const QString &codigo)
{
    QString sql = QStringLiteral(
        "SELECT TOP 10 c.TC, c.IDCOMPROBANTE, c.FECHA, c.CUENTA, c.NOMBRE AS RAZON_SOCIAL, i.IDUNIDAD, "
        "i.CANTIDAD, i.IMPORTE_S_IVA, i.AlicIVA FROM V_MV_Cpte c INNER JOIN V_MV_CpteInsumos i ON c.TC = "
        "i.TC "
        "AND c.IDCOMPROBANTE = i.IDCOMPROBANTE WHERE c.TC = 'PR' AND i.IDARTICULO = ? AND c.CUENTA = ? "
        "ORDER BY c.FECHA DESC");
    ADODB::Recordset &rs = f.lineas.mRsUltimosPrecios;
    gDB_Dll().CierraRecordset(rs);
    gDB_Dll().AbrirRecordsetConParametros(
        sql, rs,
        {Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo)),
         Valor(f.Texto(QStringLiteral("CUENTA")).trimmed())});
}

} // namespace

// ---- Tasks ----------------------------------------------------------------------------------------

Moneda EstadoRecepcion::ValorHoraT(ADODB::Recordset &tarea)
{
    Moneda valor;
    // A column that cannot be read leaves the value read before.
    const auto leer = [&](const QString &columna) {
        try {
            const Valor v = tarea.Fields(columna).Value();
            valor = v.esNull() ? Moneda() : v.CCur();
        } catch (const ErrorVB &) {
            // As said above: the value read before stands.
        }
    };
    leer(QStringLiteral("ValorHora"));
    QString clase;
    try {
        clase = Texto(QStringLiteral("CLASEPR"));
    } catch (const ErrorVB &) {
        // A class that cannot be read is neither: the hourly value stands.
    }
    if (clase == u"0")
        leer(QStringLiteral("Costo"));
    else if (clase == u"1")
        leer(QStringLiteral("ValorHora"));
    else if (clase.size() == 1 && clase[0] >= u'2' && clase[0] <= u'8')
        leer(QStringLiteral("ValorHora") + clase);
    return valor;
}

void EstadoRecepcion::ValidaTarea(Validacion &v)
{
    if (v.texto.isEmpty()) {
        BlanqueaLinea(v);
        return;
    }
    ADODB::Recordset tarea;
    if (!buscaPorCodigo(tarea, "V_TA_TAREAS", "IDTAREA", v.texto)) {
        RechazaYBlanqueaLinea(v, QStringLiteral("El Código Informado no es correcto"));
        return;
    }
    GrillaFlex &g = MSFlexGrid1;
    const int fila = g.Row();
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    const auto poner = [&](int col, const QString &t) { g.setTextMatrix(fila, col, t); };
    const QString descripcion = columnaTexto(tarea, "Descripcion");
    if (!mValidandoTodo) {
        const Moneda valor = ValorHoraT(tarea);
        poner(ColTarea::Descripcion, descripcion.trimmed());
        poner(ColTarea::Importe, ModGlobal::FmtMoneda(Valor(valor), -1, false));
        poner(ColTarea::CuentaContable, columnaTexto(tarea, "CuentaContable"));
        if (celda(ColTarea::Cantidad).trimmed().isEmpty()) {
            const Valor minutos = tarea.Fields(QStringLiteral("HorasEstimadas")).Value();
            poner(ColTarea::Cantidad,
                  ModGlobal::MinutosAHoras(Valor(minutos.esNull() ? 0 : minutos.CLng()), false));
        }
        poner(ColTarea::ImporteSinIVA, Valor(valor).texto());
        poner(ColTarea::Exento, columnaBandera(tarea, "Exento") ? QStringLiteral("1") : QStringLiteral("0"));
        poner(ColTarea::TasaIVA, columnaTexto(tarea, "TasaIVA"));
        if (celda(ColTarea::ObservAdic).trimmed().isEmpty())
            poner(ColTarea::ObservAdic, ToziJix2::LimpiaTexto(columnaTexto(tarea, "descripcionadicional")));
    }
    if (ajusteCeldaSi("DatosAdicionalesTareasPR") && columnaBandera(tarea, "pidedatosadic") &&
        !mValidandoTodo) {
        if (celda(ColTarea::ObservAdic).trimmed().isEmpty())
            poner(ColTarea::ObservAdic, descripcion.trimmed());
        VentanaRecepcion::DatosAdicTarea d;
        d.CodigoTarea = v.texto;
        d.FechaInicioComprobante = Texto(QStringLiteral("fecha"));
        d.Descripcion = ToziJix2::LimpiaTexto(descripcion).trimmed();
        d.DatosAdicionales = celda(ColTarea::ObservAdic);
        d.FechaEstInicio = celda(ColTarea::FechaInicio);
        d.FechaEstFin = celda(ColTarea::FechaFin);
        if (!celda(ColTarea::IdTecnico).trimmed().isEmpty())
            d.IdTecnico = celda(ColTarea::IdTecnico);
        const QString prioridad = celda(ColTarea::Prioridad);
        d.chkPri_Alta = prioridad == u"1";
        d.chkPri_Baja = prioridad == u"3";
        d.chkPri_Finalizada = prioridad == u"4";
        d.chkPri_Intermedia = !d.chkPri_Alta && !d.chkPri_Baja && !d.chkPri_Finalizada;
        m_ventana.DatosAdicionalesTarea(d);
        poner(ColTarea::ObservAdic, d.DatosAdicionales);
        poner(ColTarea::FechaInicio, d.FechaEstInicio);
        poner(ColTarea::FechaFin, d.FechaEstFin);
        poner(ColTarea::IdTecnico, d.IdTecnico);
        poner(ColTarea::Usuario, ModGlobal::gUsuarioLogeado);
        // The last box ticked in this order gives the priority; none ticked leaves it.
        const std::pair<bool, const char *> prioridades[] = {{d.chkPri_Alta, "1"},
                                                             {d.chkPri_Intermedia, "2"},
                                                             {d.chkPri_Baja, "3"},
                                                             {d.chkPri_Finalizada, "4"}};
        for (const auto &[marcada, valor] : prioridades)
            if (marcada)
                poner(ColTarea::Prioridad, QString::fromLatin1(valor));
    }
    gDB_Dll().CierraRecordset(tarea);
    repreciaTarea(*this, v, v.texto);
    RefrescaTotales();
}

void EstadoRecepcion::ValidaHoras(Validacion &v)
{
    const std::int32_t minutos =
        Valor(ModGlobal::HorasAMinutos(v.texto, QStringLiteral("HHHH"), QStringLiteral("MM"), true)).CLng();
    if (minutos < 0) {
        mError = true;
        v.mensaje = QStringLiteral("La cantidad de horas debe ser mayor o igual a cero");
        return;
    }
    GrillaFlex &g = MSFlexGrid1;
    g.setTextMatrix(g.Row(), ColTarea::Cantidad, v.texto);
    repreciaTarea(*this, v, g.TextMatrix(g.Row(), ColTarea::Codigo));
    RefrescaTotales();
}

void EstadoRecepcion::ValidaValorHora(Validacion &v)
{
    GrillaFlex &g = MSFlexGrid1;
    const int fila = g.Row();
    QString letra = letraDeCelda(v);
    const Moneda sinIva = mTotales().ImporteSinIvaSegunLetra(
        ToziJix2::TextoAImporte(v.texto), letra, false, ChkServiciosExentos,
        ToziJix2::TextoANumero(g.TextMatrix(fila, ColTarea::TasaIVA)));
    g.setTextMatrix(fila, ColTarea::ImporteSinIVA, Valor(sinIva).texto());
    repreciaTarea(*this, v, g.TextMatrix(fila, ColTarea::Codigo));
    RefrescaTotales();
}

// ---- Other concepts -------------------------------------------------------------------------------

void EstadoRecepcion::ValidaDescripcionOC(Validacion &v)
{
    if (v.texto.isEmpty())
        BlanqueaLinea(v);
}

void EstadoRecepcion::ValidaImporteOC(Validacion &v)
{
    GrillaFlex &g = MSFlexGrid3;
    g.setTextMatrix(g.Row(), ColOtroConcepto::ImporteSinIVA, v.texto);
    mTotales().TotalizaLineaOtrosConceptos(g, g.Row(), letraDeCelda(v), false, false, ChkOtrosExentos);
}

// ---- Supplies -------------------------------------------------------------------------------------

void EstadoRecepcion::ValidaArticulo(Validacion &v)
{
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    const auto poner = [&](int col, const QString &t) { g.setTextMatrix(fila, col, t); };
    if (v.texto.isEmpty()) {
        BlanqueaLinea(v);
        reabreUltimosPrecios(*this, v.texto);
        return;
    }
    ADODB::Recordset art;
    if (!buscaPorCodigo(art, "V_MA_ARTICULOS", "idarticulo", v.texto)) {
        RechazaYBlanqueaLinea(v, QStringLiteral("El Código Informado no es Correcto"));
        return;
    }
    if (ModGlobal::TextoABooleano(columnaTexto(art, "suspendido"), true)) {
        gDB_Dll().CierraRecordset(art);
        mError = true;
        v.mensaje =
            QStringLiteral("El Código Informado ") + v.texto +
            QStringLiteral(" se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de "
                           "Articulos");
        return;
    }
    const bool exento = columnaBandera(art, "Exento");
    poner(ColArticulo::TasaIVA, columnaTexto(art, "TasaIVA"));
    if (ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA)) == 0 && !exento)
        poner(ColArticulo::TasaIVA, GrillaFlex::TextoNumero(mPIVA));
    poner(ColArticulo::CodigoPercepcion, columnaTexto(art, "IdPercepcion"));
    if (!mValidandoTodo) {
        QString descripcion = columnaTexto(art, "Descripcion").trimmed();
        if (mUsaTipoArtEnDescripcion) {
            const QString tipo =
                gDB_Dll()
                    .DatosTabla(QStringLiteral("V_TA_TipoArticulo"), columnaTexto(art, "idTipo").trimmed(),
                                QStringLiteral("Descripcion"), QStringLiteral("IdTipo"), Valor(8))
                    .textoNoNulo();
            descripcion = ToziJix2::CortaTexto(descripcion + QStringLiteral(" (") + tipo + u')',
                                               LargoDescripcionArticulo)
                              .trimmed();
        }
        poner(ColArticulo::Descripcion, descripcion);
        poner(ColArticulo::Unidad, columnaTexto(art, "IdUnidad").trimmed());
        poner(ColArticulo::Impuestos, columnaTexto(art, "Impuestos"));
        const auto marca = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
        poner(ColArticulo::Exento, marca(exento));
        poner(ColArticulo::PideSerie, marca(columnaBandera(art, "UsaSerie")));
        poner(ColArticulo::PideLote, marca(columnaBandera(art, "UsaLote")));
        poner(ColArticulo::StockMinimo,
              GrillaFlex::TextoNumero(ToziJix2::TextoANumero(columnaTexto(art, "PuntoPedido"))));
        if (celda(ColArticulo::Cantidad).trimmed().isEmpty())
            poner(ColArticulo::Cantidad, QStringLiteral("1"));

        // The price of the header's list and class, on today's date while a stored reception is
        // changed.
        std::int16_t clase = v.clase;
        bool conIva = false;
        Moneda conIvaPrecio, precioLista;
        QString codigoProveedor;
        QString fecha = mModificacion
                            ? ModGlobal::FormateaFecha(ModGlobal::FechaServidor(), ModGlobal::FormatoFecha())
                            : Texto(QStringLiteral("fecha"));
        const QString lista = v.lista.isEmpty() ? QString() : ToziJix2::CodigoFormateado(v.lista);
        const Moneda precio = mTotales().ImporteLista(
            lista, clase, v.texto, conIva, conIvaPrecio, QStringLiteral("V"),
            ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA)), fecha,
            ToziJix2::TextoAImporte(Texto(QStringLiteral("PorcRecargo"))).aDouble(), mMonedaCpte,
            codigoProveedor, precioLista, false, nullptr, false, 0, nullptr, 0);
        const auto redondeado = [](const Moneda &m) {
            return ToziJix2::TextoAImporte(ModGlobal::FmtMoneda(Valor(m), -1, false, 0));
        };
        const QString textoPrecio = Valor(redondeado(precio)).texto();
        poner(ColArticulo::PrecioSinIVA, textoPrecio);
        poner(ColArticulo::PrecioConIVA, Valor(redondeado(conIvaPrecio)).texto());
        poner(ColRecepcion::PrecioLista, textoPrecio);
        poner(ColArticulo::ListaConIVA, conIva ? QStringLiteral("-1") : QStringLiteral("0"));

        // The article's notes as note lines under it, one a line of the notes; a blank line of the
        // notes leaves its row as it is.
        const QString notas = columnaTexto(art, "notas");
        if (!notas.isEmpty() && ModGlobal::TextoABooleano(columnaTexto(art, "InsertaObserv"), false)) {
            const QStringList piezas = notas.split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < piezas.size(); ++i) {
                const QString pieza = piezas[i].trimmed();
                if (pieza.isEmpty())
                    continue;
                const int destino = fila + int(i) + 1;
                while (destino > g.Rows() - 1)
                    g.setRows(g.Rows() + 1);
                g.setTextMatrix(destino, ColArticulo::Codigo, QStringLiteral("*"));
                g.setTextMatrix(destino, ColArticulo::Descripcion, pieza);
                g.setTextMatrix(destino, ColArticulo::Cantidad, QStringLiteral("0"));
                g.setTextMatrix(destino, ColArticulo::Unidad, QStringLiteral("1"));
            }
        }
    }
    gDB_Dll().CierraRecordset(art);
    Stock::CalculaCantidadesBultosM3Kg(g);
    if (!mValidandoTodo) {
        double stock = 0;
        Stock::ControlStock(v.depositoDefault, v.texto, celda(ColArticulo::Unidad).trimmed(), stock);
        poner(ColArticulo::StockDisponible, GrillaFlex::TextoNumero(stock));
        mCmnCptes().MuestraDetalleArticulos(&g, &StatB, 4);
    }
    recalculaArticulo(*this, v, v.texto);
    reabreUltimosPrecios(*this, v.texto);
}

void EstadoRecepcion::ValidaCantidad(Validacion &v)
{
    // Typed in the regional form ("1,5") or with a point. A text that is no number is refused: it
    // would be stored as the line's quantity.
    const std::optional<double> cantidad =
        v.texto.isEmpty() ? std::optional<double>(0) : Regional::leerNumero(v.texto);
    if (!cantidad) {
        mError = true;
        v.mensaje = QStringLiteral("Debe ingresar un valor numerico");
        return;
    }
    if (*cantidad < 0) {
        mError = true;
        v.mensaje = QStringLiteral("La cantidad debe ser mayor a cero");
        return;
    }
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    double stock = ToziJix2::TextoANumero(celda(ColArticulo::StockDisponible));
    const double puntoPedido = ToziJix2::TextoANumero(celda(ColArticulo::StockMinimo));
    Stock::ControlStock(v.depositoDefault, celda(ColArticulo::Codigo).trimmed(),
                        celda(ColArticulo::Unidad).trimmed(), stock);
    g.setTextMatrix(fila, ColArticulo::StockDisponible, GrillaFlex::TextoNumero(stock));
    if (ajusteCeldaSi("UsaResalteStockFacturacion"))
        g.setCellBackColor(*cantidad != 0 && stock < *cantidad ? ColorFaltaStock : ColorVentana);
    if (ajusteCeldaSi("AvisaStockCritico") && stock - *cantidad <= puntoPedido && puntoPedido > 0)
        Dialogos::MsgBox(
            QStringLiteral("Atención el Articulo se encuentra por debajo de su punto de reposición (") +
                GrillaFlex::TextoNumero(puntoPedido) + u')',
            vbQuestion + vbOKOnly, QStringLiteral("Aviso al operador!!!!"));
    g.setTextMatrix(fila, ColArticulo::Cantidad, v.texto);
    Stock::CalculaCantidadesBultosM3Kg(g);
    recalculaArticulo(*this, v, celda(ColArticulo::Codigo));
}

void EstadoRecepcion::ValidaDescuentoArticulo(Validacion &v)
{
    // A refused discount leaves the cell and the line's amounts as they were.
    const double descuento = Regional::leerNumero(v.texto).value_or(0);
    const double maximo = ModGlobal::gMaxDto.aDouble();
    if (descuento > 0 && descuento != 100 && descuento > maximo) {
        mError = true;
        v.mensaje = QStringLiteral("No se puede ingresar un descuento mayor al ") +
                    GrillaFlex::TextoNumero(maximo) + QStringLiteral(" %");
        return;
    }
    GrillaFlex &g = MSFlexGrid2;
    g.setTextMatrix(g.Row(), ColArticulo::PorcDto, v.texto);
    recalculaArticulo(*this, v, g.TextMatrix(g.Row(), ColArticulo::Codigo));
}

} // namespace Recepcion
