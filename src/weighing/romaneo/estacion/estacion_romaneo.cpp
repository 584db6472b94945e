// The romaneo station's state and rules.
#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "weighing/kilos.h"
#include "weighing/romaneo/detalle_ingreso.h"
#include "weighing/romaneo/etiqueta_romaneo.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"
#include "weighing/romaneo/grabacion/finalizacion.h"

#include <cmath>
#include <QHash>
#include <QSet>

namespace Romaneo {

namespace {

// A pending entry is the troop, 100 blanks and the sheet, so its first 50 characters cannot reach
// the sheet and its last 50 cannot reach the troop while neither number is longer than that.
constexpr int AnchoEntrada = 50;

// The values fill the question marks in their order, so a list must follow its statement. Callers
// test the pointer before Eof(), which makes a null result read as no rows.
std::shared_ptr<ADODB::Recordset> leer(const QString &sql, const QList<Valor> &valores)
{
    return gDB_Dll().gCnn().Execute(sql, valores);
}

QString texto(const std::shared_ptr<ADODB::Recordset> &rs, const char *campo)
{
    return rs->Fields(QString::fromLatin1(campo)).Value().textoNoNulo();
}

// Null and empty count as 0, so a half not yet weighed, or the MAX of a sheet without heads, can
// be compared and added to directly.
double numero(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? 0 : v.CDbl();
}

// The troop row's declared content; nothing when the troop number is not a number or has no row.
std::optional<QList<LineaDetalle>> detalleDe(const QString &tropa, double planilla,
                                             QString *comprador = nullptr, Valor *textoDetalle = nullptr)
{
    const auto nro = NumeroDeTropa(tropa);
    if (!nro)
        return std::nullopt;
    auto rs = leer(QStringLiteral("SELECT DetalleIngreso, comprador FROM V_MV_TROPA WHERE IDTROPA = ? AND "
                                  "IDPLANILLAMATANZA = ?"),
                   {Valor(*nro), Valor(planilla)});
    if (!rs || rs->Eof())
        return std::nullopt;
    // The out parameters are written once the row is found; when nothing is returned they keep
    // what the caller had in them.
    if (comprador)
        *comprador = rs->Fields(1).Value().textoNoNulo();
    const Valor detalle = rs->Fields(0).Value();
    if (textoDetalle)
        *textoDetalle = detalle;
    return LeeDetalleIngreso(detalle);
}

// The families' descriptions by trimmed, upper-case code.
QHash<QString, QString> familias()
{
    QHash<QString, QString> f;
    // insert() replaces, so of two codes that differ just in case or outer blanks, the row read
    // last gives the description.
    for (auto rs = leer(QStringLiteral("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"), {});
         rs && !rs->Eof(); rs->MoveNext())
        f.insert(texto(rs, "IdFamilia").trimmed().toUpper(), texto(rs, "Descripcion"));
    return f;
}

// The category code of a grid row: the text before the first " - ", trimmed; none without it.
QString categoriaDeCelda(const QString &celda)
{
    // "AB - X - Y" gives "AB". The grid's blank last row gives an empty code, which matches no
    // category in ValidarCategorias().
    const qsizetype i = celda.indexOf(QStringLiteral(" - "), 0, Qt::CaseInsensitive);
    return i < 0 ? QString() : celda.left(i).trimmed();
}

Moneda kilosDe(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

// With the default rounding mode a half goes to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
int redondeoPar(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

// The hooks capture this station and read the view when they are called, not when they are set, so
// the station has to stay at its address while they are in use.
EstacionRomaneo::EstacionRomaneo()
{
    alFinalizar = [this] {
        // A troop just closed no longer waits to be weighed.
        if (FinalizaRomaneo(DatosCierre{vista.txtTropa, vista.lblPlanilla, int(Valor::Val(vista.LblCantidad)),
                                        TipoMatadero})
                .cerrada)
            cargarTropasPendientes();
    };
    imprimirEtiqueta = [this](const QString &tropa, double planilla, int secuencia, const QString &lado) {
        ImprimeEtiqueta(
            CrystalReport1,
            EtiquetaCabeza{tropa, planilla, secuencia, lado, EsBovino, vista.ChkCongelado, vista.chkPantalla},
            vista.txtCopiasEtiqueta);
    };
    inicializaGrid();
    inicializaGridDetalle();
    // Moving to another cell commits an open editor into the cell it leaves.
    QObject::connect(&MSFlexGrid5, &GrillaFlex::LeaveCell, [this] { MSFlexGrid5_LeaveCell(); });
}

// The parameter "Edita", in upper or lower case, opens the station for editing; anything else
// opens it for weighing. The mode has to be known before Inicializa(), which picks the title and
// shows or hides the list of pending troops by it.
void EstacionRomaneo::Form_Load(const QString &parametroAdicional)
{
    Edita = !parametroAdicional.isEmpty() &&
            parametroAdicional.compare(QStringLiteral("Edita"), Qt::CaseInsensitive) == 0;
    Inicializa();
    vista.txtCopiasEtiqueta = ModGlobal::Cfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"));
    // An empty setting becomes one copy and is written back, so the next start finds a value.
    if (vista.txtCopiasEtiqueta.trimmed().isEmpty()) {
        vista.txtCopiasEtiqueta = QStringLiteral("1");
        ModGlobal::GrabaDfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), Valor(QStringLiteral("1")));
    }
    vista.CmdModificarCatVisible = Edita;
    vista.cmdConfirmarCaption =
        Edita ? QStringLiteral("Confirmar Modificacion") : QStringLiteral("Ingreso Parcial");
    vista.cmdReimprimirVisible = Edita;
    vista.cmdReimprimirUnoVisible = true;
    // Inicializa() does not touch the category frame, so editing enables it here. The scale stays
    // off, and CmdCargar_Click() keeps it off in this mode too.
    if (Edita) {
        vista.FrmBalanzaEnabled = false;
        vista.FrmCategoriaEnabled = vista.FrmFaenaEnabled = true;
    }
}

// Puts the view back to the state before a load, without touching the two grids or the troop box.
// The sheet is cleared, so a later load of a typed troop has to look it up again.
void EstacionRomaneo::Inicializa()
{
    vista.FrmFaenaEnabled = true;
    vista.FrmBalanzaEnabled = false;
    vista.lblPlanilla.clear();
    vista.lblTitulo = Edita ? QStringLiteral("EDICIÓN ROMANEO") : QStringLiteral("CARGA DE ROMANEO");
    vista.lstTropasVisible = !Edita;
    vista.lblCarnicero.clear();
    vista.LblCantidad = QStringLiteral("0");
    vista.cmdConfirmarEnabled = true;
    vista.cmdReimprimirEnabled = false;
    vista.cmdReimprimirUnoEnabled = true;
    pintarColor(ColorBoton);
    EsBovino = true;
    vista.LblFinalizadaVisible = false;
    cargarTropasPendientes();
    vista.lstTropasEnabled = vista.CmdCargarEnabled = true;
    // The limits are whole kilos. A setting that rounds to 0, such as "0.4", counts as not set and
    // takes the default.
    PesoMinimo = redondeoPar(Valor::Val(ModGlobal::Cfg(QStringLiteral("Romaneo_PesoMinimoValido"))));
    if (PesoMinimo == 0)
        PesoMinimo = 5;
    PesoMaximo = redondeoPar(Valor::Val(ModGlobal::Cfg(QStringLiteral("Romaneo_PesoMaximoValido"))));
    if (PesoMaximo == 0)
        PesoMaximo = 1000;
    TipoMatadero = ModGlobal::Cfg(QStringLiteral("TipoMatadero")).trimmed();
    // The message does not stop the station; the type, even an empty one, is what the closing of a
    // troop receives in DatosCierre.
    if (TipoMatadero.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Debe configurar el codigo de tipo de producto para Media Res\r\n"
                                        "desde la opcion Control de tropas, menu Configuracion\r\n"
                                        "Salga de esta opcion y realice los cambios"),
                         vbInformation, QStringLiteral("Aviso importante!"));
}

// Inicializa() goes first because it sets EsBovino back to true, and inicializaGrid() takes the
// width of the right-hand kilos from it.
void EstacionRomaneo::CmdInicializa_Click()
{
    Inicializa();
    inicializaGrid();
    inicializaGridDetalle();
}

// Pending troops have a sheet and no finishing time. The list is rebuilt from nothing, so a troop
// that was just closed drops out.
void EstacionRomaneo::cargarTropasPendientes()
{
    vista.lstTropas.clear();
    for (auto rs = leer(
             QStringLiteral("SELECT IDTROPA, IDPLANILLAMATANZA FROM V_MV_TROPA WHERE IDPLANILLAMATANZA > 0 "
                            "AND fechahorafinromaneo IS NULL ORDER BY IDPLANILLAMATANZA, OrdenPlanilla, "
                            "IDTROPA"),
             {});
         rs && !rs->Eof(); rs->MoveNext())
        vista.lstTropas << texto(rs, "IDTROPA") + QString(100, u' ') + texto(rs, "IDPLANILLAMATANZA");
}

void EstacionRomaneo::lstTropas_Click(int indice)
{
    // value() gives an empty text for an index outside the list, so a click with no entry selected
    // loads nothing.
    const QString entrada = vista.lstTropas.value(indice);
    if (entrada.isEmpty())
        return;
    // For troop 123 on sheet 45 the entry has 105 characters: the left cut holds "123" and blanks,
    // the right cut blanks and "45", and trimming leaves the two numbers.
    vista.txtTropa = entrada.left(AnchoEntrada).trimmed();
    vista.lblPlanilla = entrada.right(AnchoEntrada).trimmed();
    CmdCargar_Click();
}

// Loads the troop in the box: it settles the sheet, sets what the mode allows, fills the weighing
// grid through cargaTropa() and then the declared detail. Confirmation is off while this runs and
// stays off when the box is empty.
void EstacionRomaneo::CmdCargar_Click()
{
    vista.cmdConfirmarEnabled = false;
    if (vista.txtTropa.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe ingresar un numero de tropa!"), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    // PlanillaActual is taken from this label further down, so an empty one goes through
    // ConsultaCampo() first.
    if (vista.lblPlanilla.trimmed().isEmpty())
        ConsultaCampo();
    if (Edita) {
        vista.FrmBalanzaEnabled = false;
        vista.FrmCategoriaEnabled = vista.cmdConfirmarEnabled = vista.lstTropasEnabled =
            vista.CmdCargarEnabled = true;
        vista.cmdReimprimirEnabled = vista.cmdReimprimirUnoEnabled = true;
        vista.cmdConfirmarCaption = QStringLiteral("Confirmar Modificacion");
    } else {
        // While a troop is being weighed the list and the load button are locked, so another troop
        // cannot replace it midway; Inicializa() unlocks them.
        vista.cmdReimprimirEnabled = false;
        vista.cmdReimprimirUnoEnabled = vista.FrmBalanzaEnabled = vista.FrmCategoriaEnabled = true;
        vista.cmdConfirmarEnabled = true;
        vista.lstTropasEnabled = vista.CmdCargarEnabled = false;
        vista.cmdConfirmarCaption = QStringLiteral("Ingreso Parcial");
    }
    // This must be set before cargaTropa(): the sheet is passed to it as an argument, but
    // AsignarDatos(), UltimaSecuencia() and LadoSecuencia(), which run inside it, query by this
    // member.
    PlanillaActual = Moneda::desdeTexto(vista.lblPlanilla).aDouble();
    // The automatic reading runs from the load on, unless the troop turns out finished.
    vista.Timer1 = true;
    // The weighed heads are counted from the load's own pass over the troop's rows; a troop not
    // found has its total read.
    LecturaTropa leida;
    leida.contarFaenadas = true;
    cargaTropa(vista.txtTropa.trimmed(), PlanillaActual, &leida);
    // The detail is left unset when cargaTropa() gave up on the troop. Otherwise AsignarDatos()
    // has already shown the total.
    if (!leida.detalle)
        MuestraTotalFaenado();
    // llenaDetalle() appends rows, so the grid has to be back to its title row before it is
    // filled.
    inicializaGridDetalle();
    // The detail text and the families read during the load are used again here, which spares
    // DetalleTropa() and its repeated queries.
    if (leida.detalle)
        llenaDetalle(*leida.detalle, leida.familias);
    else
        DetalleTropa();
    vista.cmdConfirmarEnabled = true;
}

// Leaves the title row and one blank row. recargaGrilla() counts on that blank last row, since it
// writes the first head into it.
void EstacionRomaneo::inicializaGrid()
{
    MSFlexGrid5.Clear();
    MSFlexGrid5.setCols(7);
    MSFlexGrid5.setRows(2);
    MSFlexGrid5.setFixedRows(1);
    MSFlexGrid5.setFixedCols(0);
    const char *titulos[] = {"Sec", "Categoria", "kg. I", "kg. D", "Remito I", "Remito I", "Pieza"};
    // The two delivery note columns have no width: they carry data without being seen. The
    // right-hand kilos are hidden as well when the troop is not bovine, because such a head is
    // weighed whole.
    const int anchos[] = {600, 2000, 1000, EsBovino ? 1000 : 0, 0, 0, 800};
    for (int c = 0; c < 7; ++c) {
        MSFlexGrid5.setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        MSFlexGrid5.setColWidth(c, anchos[c]);
    }
    vista.columnaDerechaVisible = EsBovino;
}

// The titles sit in an ordinary row 0, with no fixed rows, so data starts at row 1 and loops over
// this grid start there.
void EstacionRomaneo::inicializaGridDetalle()
{
    MSHFlexGrid1.Clear();
    MSHFlexGrid1.setCols(7);
    MSHFlexGrid1.setRows(1);
    MSHFlexGrid1.setFixedRows(0);
    MSHFlexGrid1.setFixedCols(0);
    const char *titulos[] = {"ITEM", "ESPECIE", "CATEGORIA", "CANTIDAD", "FAENA", "", ""};
    // The declared quantity and the last two columns are hidden; the last two hold the species and
    // category codes, whose descriptions are what the operator sees.
    const int anchos[] = {400, 1400, 1600, 0, 1100, 0, 0};
    for (int c = 0; c < 7; ++c) {
        MSHFlexGrid1.setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        MSHFlexGrid1.setColWidth(c, anchos[c]);
    }
}

// Clears the buttons before reading the troop, so an unknown troop leaves them blank instead of
// showing the previous one's categories.
void EstacionRomaneo::AgregaCategoriaTropa(const QString &tropa, double planilla)
{
    for (BotonCategoria &b : vista.OptCategoria)
        b = BotonCategoria{};
    if (const auto detalle = detalleDe(tropa, planilla))
        agregaCategorias(*detalle);
}

void EstacionRomaneo::agregaCategorias(const QList<LineaDetalle> &detalle)
{
    QStringList categorias;
    for (const LineaDetalle &l : detalle) {
        // An empty category starts out as already seen and is skipped. Case is ignored, so "ab"
        // after "AB" adds nothing and the first spelling becomes the caption.
        bool ya = l.categoria.isEmpty();
        for (const QString &c : categorias)
            ya = ya || c.compare(l.categoria, Qt::CaseInsensitive) == 0;
        if (!ya)
            categorias << l.categoria;
    }
    // Ten buttons: the first ten categories, in the order they appear.
    for (int i = 0; i < int(categorias.size()) && i < BotonesCategoria; ++i)
        vista.OptCategoria[std::size_t(i)].caption = categorias[i];
}

// Fills the view for one troop and sheet: declared content, species, category buttons, weighed
// heads with their marks, and at the end the next head through AsignarDatos(). A troop without a
// row gets a message and leaves an empty grid and blank buttons.
void EstacionRomaneo::cargaTropa(const QString &tropa, double planilla, LecturaTropa *leida)
{
    // Keeps the AsignarDatos() call at the end from rebuilding the grid filled here, which would
    // lose the colours and delivery notes that recargaGrilla() does not restore.
    RecargarGrilla = false;
    // Stays 0 if the troop is not found, so a failed load does not leave the previous troop marked
    // as loaded.
    TropaCargada = 0;
    inicializaGrid();
    for (BotonCategoria &b : vista.OptCategoria)
        b = BotonCategoria{};
    QString comprador;
    Valor textoDetalle;
    const auto detalle = detalleDe(tropa, planilla, &comprador, &textoDetalle);
    // The captions have to be in place before the loop further down looks for the button of each
    // category with heads.
    if (detalle)
        agregaCategorias(*detalle);
    if (!detalle) {
        Dialogos::MsgBox(
            QStringLiteral("El nro de tropa no es valido, no existe o no tiene planilla asociada!"),
            vbCritical, QStringLiteral("Aviso"));
        return;
    }
    // The number can be read without a test because detalleDe() returns a detail just for a troop
    // text that converts.
    const auto nro = *NumeroDeTropa(tropa);
    TropaCargada = nro;
    QString nombre;
    if (auto rs = leer(QStringLiteral("SELECT Nombre FROM V_TA_COMPRADORES WHERE LTRIM(RTRIM(Codigo)) = ?"),
                       {Valor(comprador.trimmed())});
        rs && !rs->Eof())
        nombre = texto(rs, "Nombre");
    vista.lblCarnicero = comprador + QStringLiteral(" / ") + nombre;
    vista.lblTitulo = Edita ? QStringLiteral("EDICIÓN ROMANEO - TROPA Nº ") + tropa +
                                  QStringLiteral(" Pl. ") + QString::number(planilla, 'f', 0)
                            : QStringLiteral("ROMANEO - TROPA Nº ") + tropa;
    // The first complete line with heads decides the species for the whole troop; lines after it
    // do not change it.
    for (const LineaDetalle &l : *detalle)
        if (l.completa && l.cabezas > 0) {
            EsBovino = l.especie.compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0;
            break;
        }
    // Built a second time because the species is known only now, and the width of the right-hand
    // column depends on it.
    inicializaGrid();
    // A category beyond the ten buttons matches no caption and is passed over; it has no button to
    // light.
    for (const QString &c : CategoriasConCabezas(*detalle))
        for (BotonCategoria &b : vista.OptCategoria)
            if (b.caption.compare(c, Qt::CaseInsensitive) == 0) {
                b.enabled = b.value = true;
                b.color = ColorCategoria;
                break;
            }

    // The halves on a delivery note, then the heads in sequence order.
    QHash<QString, QString> remitos;
    // The key is the sequence followed by the side, "12I" for the left half of head 12. The lookup
    // by c.sec below has to build it the same way, with both parts trimmed and the side in upper
    // case.
    for (auto rs = leer(
             QStringLiteral("SELECT secuencia, lado, NroRemito FROM V_MV_TROPA_STOCK WHERE idTropa = ? AND "
                            "idPlanilla = ? AND NroRemito IS NOT NULL"),
             {Valor(nro), Valor(planilla)});
         rs && !rs->Eof(); rs->MoveNext())
        if (const QString remito = rs->Fields(2).Value().textoNoNulo(); !remito.trimmed().isEmpty())
            remitos.insert(rs->Fields(0).Value().textoNoNulo().trimmed() +
                               rs->Fields(1).Value().textoNoNulo().trimmed().toUpper(),
                           remito);
    const QHash<QString, QString> descripciones = familias();
    // Filled just for a troop that was found: CmdCargar_Click() takes a set detail as the sign
    // that the load went through.
    if (leida) {
        leida->detalle = textoDetalle;
        leida->familias = descripciones;
    }
    // One weighed head as read. The heads are collected first so that the grid can be sized once,
    // before any cell is written.
    struct Cabeza {
        QString sec, categoria, id;
        Moneda kgi, kgd; // kilos of four decimals
        bool congelado = false;
    };
    QList<Cabeza> cabezas;
    QHash<QString, int> completas;
    int faenadas = 0;
    {
        auto rs = leer(
            QStringLiteral("SELECT SECUENCIA, Categoria, KGI, KGD, congelado, ID FROM V_MV_TROPA_ROMANEO "
                           "WHERE IDTROPA = ? AND IDPLANILLA = ? ORDER BY SECUENCIA"),
            {Valor(nro), Valor(planilla)});
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            // Counted before heads without a category are skipped, so that the figure agrees with
            // the COUNT in MuestraTotalFaenado(), which does not look at the category either.
            if (numero(rs->Fields(3).Value()) > 0 && numero(rs->Fields(2).Value()) > 0)
                ++faenadas;
            Cabeza c;
            c.categoria = rs->Fields(1).Value().textoNoNulo().trimmed();
            if (c.categoria.isEmpty())
                continue;
            c.sec = rs->Fields(0).Value().textoNoNulo().trimmed();
            c.kgi = kilosDe(rs->Fields(2).Value());
            c.kgd = kilosDe(rs->Fields(3).Value());
            c.congelado = numero(rs->Fields(4).Value()) != 0;
            c.id = rs->Fields(5).Value().textoNoNulo().trimmed();
            // A head counts towards its category once both halves have kilos; with one half
            // weighed it is listed but does not use up the declared number.
            if (c.kgi.crudo() > 0 && c.kgd.crudo() > 0)
                ++completas[c.categoria.toUpper()];
            cabezas << c;
        }
    }
    // One row for the titles and one blank row at the end: three heads give five rows.
    MSFlexGrid5.setRows(int(cabezas.size()) + 2);
    int fila = 1;
    for (const Cabeza &c : cabezas) {
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Sec, c.sec);
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Categoria,
                                  c.categoria + QStringLiteral(" - ") +
                                      descripciones.value(c.categoria.toUpper()));
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::KgI, c.kgi.texto());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::KgD, c.kgd.texto());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Pieza, c.id);
        if (c.congelado) {
            // The colour is applied to the current cell, so the cell has to be made current first.
            MSFlexGrid5.fijarCeldaActual(fila, ColPesadas::Categoria);
            MSFlexGrid5.setCellBackColor(ColorCongelado);
        }
        // Both halves go through the same steps, each with its own kilos and delivery note column.
        // The colour is more than a mark: the cell editor refuses a kilos cell that has
        // ColorRemito.
        for (const auto &[lado, col, colRemito] : {std::tuple{u'I', ColPesadas::KgI, ColPesadas::RemitoI},
                                                   std::tuple{u'D', ColPesadas::KgD, ColPesadas::RemitoD}}) {
            const auto it = remitos.constFind(c.sec + QChar(lado));
            if (it == remitos.constEnd())
                continue;
            MSFlexGrid5.fijarCeldaActual(fila, col);
            MSFlexGrid5.setCellBackColor(ColorRemito);
            MSFlexGrid5.setTextMatrix(fila, colRemito, *it);
        }
        ++fila;
    }
    // A category whose heads are all weighed can no longer be chosen.
    for (BotonCategoria &b : vista.OptCategoria)
        if (!b.caption.isEmpty() &&
            completas.value(b.caption.toUpper()) >= CabezasDeclaradas(*detalle, b.caption))
            b.enabled = b.value = false;
    // The first category still open is chosen, with the descriptions already read. If none is
    // open, no button stays pressed.
    bool elegido = false;
    for (int i = 0; i < BotonesCategoria; ++i) {
        BotonCategoria &b = vista.OptCategoria[std::size_t(i)];
        b.value = false;
        if (b.enabled && !elegido) {
            b.value = elegido = true;
            eligeCategoria(i, &descripciones);
        }
    }
    // AsignarDatos() compares this text with the weighed heads to tell whether the troop is
    // finished, so it has to be written before that call.
    vista.LblCantidad = QString::number(CabezasDeclaradas(*detalle));
    // AsignarDatos() uses the count before MuestraTotalFaenado() refreshes it, so a caller that
    // asks for it gets this troop's figure in place in time.
    if (leida && leida->contarFaenadas)
        CabezasFaenadas = faenadas;
    if (!Edita) {
        vista.FrmFaenaEnabled = false;
        vista.FrmBalanzaEnabled = true;
    }
    AsignarDatos();
    // One category that can be weighed goes into the category field, which cannot be typed then.
    int contadas = 0;
    QString ultima;
    for (const BotonCategoria &b : vista.OptCategoria)
        if (b.enabled || b.value) {
            ++contadas;
            ultima = b.caption;
        }
    // With one category left there is nothing to choose, so it is filled in and the box locked;
    // with none or several the box stays open for typing.
    vista.txtCategoriaEnabled = contadas != 1;
    if (contadas == 1)
        vista.txtCategoria = ultima;
    vista.columnaDerechaVisible = EsBovino;
    MSFlexGrid5.setColWidth(ColPesadas::KgD, EsBovino ? 1000 : 0);
}

// Reads the detail again for the troop in the box and appends it to the detail grid, so the caller
// clears that grid first. An unknown troop adds nothing.
void EstacionRomaneo::DetalleTropa()
{
    const auto nro = NumeroDeTropa(vista.txtTropa);
    if (!nro)
        return;
    auto tropa = leer(
        QStringLiteral("SELECT DetalleIngreso FROM V_MV_TROPA WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
        {Valor(*nro), Valor(PlanillaActual)});
    if (!tropa || tropa->Eof())
        return;
    llenaDetalle(tropa->Fields(QStringLiteral("DetalleIngreso")).Value(), familias());
}

// Each line holds species, category, declared quantity and slaughtered quantity, separated by
// commas. The codes are trimmed and put in upper case to find their descriptions; an unknown code
// leaves the description blank.
void EstacionRomaneo::llenaDetalle(const Valor &textoDetalle, const QHash<QString, QString> &descripciones)
{
    QHash<QString, QString> especies;
    for (auto rs = leer(QStringLiteral("SELECT IDRUBRO, DESCRIPCION FROM V_TA_Rubros"), {}); rs && !rs->Eof();
         rs->MoveNext())
        especies.insert(texto(rs, "IDRUBRO").trimmed().toUpper(), texto(rs, "DESCRIPCION"));
    // Every line of the text, blank and short lines as empty rows.
    const QStringList lineas = textoDetalle.textoNoNulo().split(QStringLiteral("\r\n"));
    for (const QString &linea : lineas) {
        MSHFlexGrid1.setRows(MSHFlexGrid1.Rows() + 1);
        const int f = MSHFlexGrid1.Rows() - 1;
        const QStringList c = linea.split(u',');
        // The row was added before this test, so a short line still takes up its row and the grid
        // keeps the order of the text.
        if (c.size() < 4)
            continue;
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::Item, QString::number(MSHFlexGrid1.Rows()));
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::Especie, especies.value(c[0].trimmed().toUpper()));
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::Categoria, descripciones.value(c[1].trimmed().toUpper()));
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::Cantidad, c[2]);
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::Faena, c[3]);
        // The codes are kept as they came, blanks included, so a reader has to trim them, as
        // ExisteCategoria() does.
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::CodEspecie, c[0]);
        MSHFlexGrid1.setTextMatrix(f, ColDetalle::CodCategoria, c[1]);
    }
}

// Moves the station to the next half to weigh: finds the sequence, closes a complete troop or
// opens the weight box, shows the finished notice, picks the side, and rebuilds the grid if asked.
void EstacionRomaneo::AsignarDatos()
{
    // The side is looked up by this box further down, so the sequence has to be written first.
    vista.txtSecuencia = QString::number(UltimaSecuencia());
    // With 10 declared, 9 weighed heads keep the weight box open and the tenth closes it. The
    // count is the one of the last refresh, as the recount comes at the end of this method.
    if (Valor::Val(vista.LblCantidad) > CabezasFaenadas) {
        pintarColor(ColorBoton);
        vista.CmdAgregarEnabled = vista.txtKilosEnabled = true;
    } else {
        // Editing a troop does not close it. The hook runs before MensajeFinalizado() is asked, so
        // the notice can already reflect a closing made here.
        if (!Edita && alFinalizar)
            alFinalizar();
        pintarColor(ColorFinalizada);
        vista.CmdAgregarEnabled = vista.txtKilosEnabled = false;
    }
    const EstadoFinalizado f = MensajeFinalizado(vista.txtTropa, PlanillaActual, Edita);
    if (f.hayTropa) {
        vista.LblFinalizadaVisible = f.avisoVisible;
        vista.LblFinalizada = f.aviso;
        if (f.detenerTimer)
            vista.Timer1 = false;
        if (f.botonVisible)
            vista.CmdModifcarFechaFinRomaneoVisible = true;
        if (f.habilitarBoton)
            vista.CmdModifcarFechaFinRomaneoEnabled = true;
    }
    // Other species have no right half to weigh, so they stay on the left; a bovine head moves to
    // the right once its left half has kilos.
    vista.ladoIzquierdo = !EsBovino || LadoSecuencia(vista.txtSecuencia.toInt()) == u"I";
    if (vista.txtKilosEnabled)
        vista.txtKilos.clear();
    // CmdAgregar_Click() sets this flag and it holds until the next cargaTropa(), so every later
    // pass through here reads the grid again from the database.
    if (RecargarGrilla)
        recargaGrilla();
    MuestraTotalFaenado();
}

// Rebuilds the weighing grid for the current sheet after a store, so that it shows the rows as
// they are in the database, including what other stations have added.
void EstacionRomaneo::recargaGrilla()
{
    inicializaGrid();
    const auto nro = NumeroDeTropa(vista.txtTropa);
    if (!nro)
        return;
    const QHash<QString, QString> descripciones = familias();
    for (auto rs =
             leer(QStringLiteral("SELECT SECUENCIA, Categoria, KGI, KGD, ID FROM V_MV_TROPA_ROMANEO WHERE "
                                 "IDTROPA = ? AND IDPLANILLA = ? ORDER BY SECUENCIA"),
                  {Valor(*nro), Valor(PlanillaActual)});
         rs && !rs->Eof(); rs->MoveNext()) {
        // The last row is the blank one: a head is written into it and a new blank row is added
        // after it. Three heads end with five rows, the same shape cargaTropa() leaves.
        const int fila = MSFlexGrid5.Rows() - 1;
        const QString categoria = rs->Fields(1).Value().textoNoNulo().trimmed();
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Sec, rs->Fields(0).Value().textoNoNulo().trimmed());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::KgD, kilosDe(rs->Fields(3).Value()).texto());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::KgI, kilosDe(rs->Fields(2).Value()).texto());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Pieza, rs->Fields(4).Value().textoNoNulo().trimmed());
        MSFlexGrid5.setTextMatrix(fila, ColPesadas::Categoria,
                                  categoria + QStringLiteral(" - ") +
                                      descripciones.value(categoria.toUpper()));
        // Each head becomes the current row in turn, so after the rebuild the current row is the
        // last head read, the one cmdReimprimirUno_Click() would print.
        MSFlexGrid5.fijarCeldaActual(fila, ColPesadas::Categoria);
        MSFlexGrid5.setRows(fila + 2);
    }
}

// Refreshes CabezasFaenadas as well as the label, so other methods depend on this call. Heads with
// both halves count: of 10 declared, 4 complete and 1 half weighed show "4 de 10". A troop text
// that is no number shows 0.
void EstacionRomaneo::MuestraTotalFaenado()
{
    CabezasFaenadas = 0;
    const auto nro = NumeroDeTropa(vista.txtTropa);
    if (nro) {
        auto rs =
            leer(QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                                "IDPLANILLA = ? AND (KGD > 0 AND KGI > 0)"),
                 {Valor(*nro), Valor(Moneda::desdeTexto(vista.lblPlanilla).aDouble())});
        if (rs && !rs->Eof())
            CabezasFaenadas = int(numero(rs->Fields(QStringLiteral("CANTIDAD")).Value()));
    }
    vista.LblTotalFaenado =
        QStringLiteral("Tot. Cab. Faena: %1 de ").arg(CabezasFaenadas) + vista.LblCantidad;
}

void EstacionRomaneo::OptCategoria_Click(int indice)
{
    // A head with its left half weighed must get its right half under the same category. An empty
    // first row means that no head is listed, so there is no half pending and the change is
    // allowed.
    if (!vista.ladoIzquierdo && !MSFlexGrid5.TextMatrix(1, 0).trimmed().isEmpty()) {
        Dialogos::MsgBox(
            QStringLiteral("FALTA PESAR EL LADO DERECHO, NO PUEDE CAMBIAR DE CATEGORIA EN ESTE MOMENTO"));
        return;
    }
    eligeCategoria(indice);
}

// Presses one button and releases the others. A disabled button cannot be pressed: the others are
// released all the same and the category fields are emptied. The pending right half is not checked
// here but in OptCategoria_Click(), so a load can choose freely.
void EstacionRomaneo::eligeCategoria(int indice, const QHash<QString, QString> *descripciones)
{
    for (int i = 0; i < BotonesCategoria; ++i)
        vista.OptCategoria[std::size_t(i)].value = i == indice && vista.OptCategoria[std::size_t(i)].enabled;
    const BotonCategoria &b = vista.OptCategoria[std::size_t(indice)];
    if (b.value) {
        vista.txtCategoria = b.caption;
        const QString codigo = b.caption.trimmed().toUpper();
        // Without the descriptions at hand the families are read again for this one code.
        vista.lblCategoria = descripciones ? descripciones->value(codigo) : familias().value(codigo);
    } else {
        vista.txtCategoria.clear();
        vista.lblCategoria.clear();
    }
}

// Compares the grid's rows of each category on the buttons with the heads declared for it and
// stops at the first one exceeded. Cells are counted as they stand in the grid, so changes not yet
// stored take part.
bool EstacionRomaneo::ValidarCategorias()
{
    for (const BotonCategoria &b : vista.OptCategoria) {
        const QString cat = b.caption.trimmed();
        if (cat.isEmpty())
            continue;
        int cuenta = 0;
        for (int f = 1; f < MSFlexGrid5.Rows(); ++f)
            if (categoriaDeCelda(MSFlexGrid5.TextMatrix(f, ColPesadas::Categoria))
                    .compare(cat, Qt::CaseInsensitive) == 0)
                ++cuenta;
        const int cabezas = cantidadCabezas(vista.txtTropa, PlanillaActual, cat);
        // Reaching the declared number is accepted: with 5 declared, 5 rows pass and 6 are
        // refused.
        if (cuenta > cabezas) {
            const QString texto =
                QStringLiteral("ha informado %1 %2 mAximo peRmitido %3\r\n NO SE PUEDE MODIFICAR ")
                    .arg(cuenta)
                    .arg(cat)
                    .arg(cabezas);
            // The hook takes the place of the dialog box when it is set; the answer to the caller
            // is false either way.
            if (MensajeTemporal)
                MensajeTemporal(texto, QStringLiteral("ATENCION"));
            else
                Dialogos::MsgBox(texto, vbOKOnly, QStringLiteral("ATENCION"));
            return false;
        }
    }
    return true;
}

int EstacionRomaneo::UltimaSecuencia() const
{
    // A head of the loaded troop with one half weighed is finished first, whichever station began it.
    if (const auto nro = NumeroDeTropa(vista.txtTropa)) {
        auto abierta = leer(QStringLiteral("SELECT MIN(SECUENCIA) AS SECUENCIA FROM V_MV_TROPA_ROMANEO WHERE "
                                           "IDPLANILLA = ? AND IDTROPA = ? AND NOT (KGD > 0 AND KGI > 0)"),
                            {Valor(PlanillaActual), Valor(*nro)});
        // MIN without matching rows still returns one row, holding null. Without the null test
        // numero() would turn it into sequence 0 and the search on the sheet below would not run.
        if (abierta && !abierta->Eof() && !abierta->Fields(QStringLiteral("SECUENCIA")).Value().esNull())
            return int(numero(abierta->Fields(QStringLiteral("SECUENCIA")).Value()));
    }
    // Otherwise the head after the last one begun on the sheet: the sequences run through the sheet,
    // and a head another troop has begun, even by one half, is not free.
    auto rs = leer(
        QStringLiteral("SELECT MAX(SECUENCIA) AS SECUENCIA FROM V_MV_TROPA_ROMANEO WHERE IDPLANILLA = ?"),
        {Valor(PlanillaActual)});
    // A sheet without heads gives null, read as 0, so the first head is 1; after 27 comes 28.
    return rs && !rs->Eof() ? int(numero(rs->Fields(QStringLiteral("SECUENCIA")).Value())) + 1 : 1;
}

// The left half comes first: a head without a row, or with no left kilos, gives "I", and one whose
// left half holds kilos gives "D". A troop text that is no number also gives "I".
QString EstacionRomaneo::LadoSecuencia(int secuencia) const
{
    const auto nro = NumeroDeTropa(vista.txtTropa);
    if (!nro)
        return QStringLiteral("I");
    auto rs =
        leer(QStringLiteral("SELECT KGI FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND SECUENCIA = ? AND "
                            "IDPLANILLA = ?"),
             {Valor(*nro), Valor(secuencia), Valor(PlanillaActual)});
    return !rs || rs->Eof() || numero(rs->Fields(QStringLiteral("KGI")).Value()) == 0 ? QStringLiteral("I")
                                                                                      : QStringLiteral("D");
}

// Reads the troop's row on each call, so the answer follows the declaration as stored at that
// moment. A troop not found declares 0 heads.
int EstacionRomaneo::cantidadCabezas(const QString &tropa, double planilla, const QString &categoria) const
{
    const auto detalle = detalleDe(tropa, planilla);
    return detalle ? CabezasDeclaradas(*detalle, categoria) : 0;
}

// Looks in the detail grid, not in the database, so the answer holds for the troop whose detail
// was last filled in. Row 0 is skipped because it carries the titles.
bool EstacionRomaneo::ExisteCategoria(const QString &categoria) const
{
    for (int f = 1; f < MSHFlexGrid1.Rows(); ++f)
        if (MSHFlexGrid1.TextMatrix(f, ColDetalle::CodCategoria)
                .trimmed()
                .compare(categoria.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Counts rows, not complete heads, unlike CabezasFaenadas: of 10 declared, 4 complete and 1 half
// weighed leave 5. The result is negative when more heads were begun than declared.
int EstacionRomaneo::TotalRemanenteTropaPlanilla(const QString &tropa, const QString &planilla) const
{
    const double pl = Moneda::desdeTexto(planilla).aDouble();
    const auto detalle = detalleDe(tropa, pl);
    if (!detalle)
        return 0;
    auto rs = leer(
        QStringLiteral("SELECT COUNT(SECUENCIA) AS CANTIDAD FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                       "IDPLANILLA = ?"),
        {Valor(*NumeroDeTropa(tropa)), Valor(pl)});
    const int filas = rs && !rs->Eof() ? int(numero(rs->Fields(QStringLiteral("CANTIDAD")).Value())) : 0;
    return CabezasDeclaradas(*detalle) - filas;
}

namespace {

void aviso(const QString &texto, const QString &titulo = QStringLiteral("Aviso"))
{
    Dialogos::MsgBox(texto, vbInformation, titulo);
}

// The sequence box as a whole number; a text that is not one raises the type mismatch.
int secuenciaDe(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    // CmdAgregar_Click() calls this inside its error trap, so the mismatch raised here becomes a
    // question to the operator instead of leaving the command.
    if (!ok || std::abs(v) > 32767)
        ErroresVB::errorTipos();
    return int(std::nearbyint(v));
}

// The teeth a grading gives as the text of their number ("2.4", "0" for an empty box).
QString textoDientes(const QString &dientes)
{
    // The fraction is kept on purpose of the later comparison: "2.0" becomes "2" and is accepted,
    // while "2.4" stays "2.4" and is asked again, where CampoValida() would round it to 2.
    return QString::number(Valor::Val(dientes));
}

} // namespace

// Stores one weighed half, or a whole head of another species. The checks come first, then the
// grading for bovines, then GrabaCabeza(), and after it the view moves on and the label is
// printed. True means that the weight was stored; on false nothing was.
bool EstacionRomaneo::CmdAgregar_Click()
{
    const QString tropa = vista.txtTropa.trimmed();
    const QString categoria = vista.txtCategoria.trimmed();
    if (categoria.isEmpty()) {
        aviso(QStringLiteral("Debe informar la categoria!"));
        return false;
    }
    // The weight is a number of the field (an overflowing one lies past the limits); a seized half,
    // which the limits do not hold, still has to be an amount.
    const std::optional<double> kg = Pesaje::KilosDeTexto(vista.txtKilos);
    // Written as the negation of "less than" so that a value that is not a number fails it too,
    // since any comparison with it is false.
    if (!kg || (vista.chkDecomisar && !(std::fabs(*kg) < 1e12))) {
        aviso(QStringLiteral("El peso ingresado no es un numero valido!"));
        return false;
    }
    // The limits themselves are accepted: with 5 and 1000, both 5 and 1000 pass and 4.9 is
    // refused. A seized half may weigh anything, even less than the minimum.
    if (!vista.chkDecomisar) {
        if (*kg < Moneda::desdeTexto(QString::number(PesoMinimo)).aDouble()) {
            aviso(QStringLiteral("El peso no puede ser inferior al minimo configurado (%1)").arg(PesoMinimo));
            return false;
        }
        if (*kg > Moneda::desdeTexto(QString::number(PesoMaximo)).aDouble()) {
            aviso(QStringLiteral("El peso no puede ser superior al maximo configurado (%1)").arg(PesoMaximo));
            return false;
        }
    }
    // Converted after the checks, so a number too large for an amount has already been refused.
    const Moneda kilos = Moneda::desdeDouble(*kg);
    const auto nro = NumeroDeTropa(tropa);
    if (!nro)
        return false;
    vista.cmdConfirmarEnabled = false;
    // Turns confirmation back on when the method is left, whichever return is taken, so a new
    // early return below needs no extra step.
    struct Habilita {
        VistaEstacion &v;
        ~Habilita() { v.cmdConfirmarEnabled = true; }
    } habilita{vista};
    const double planilla = PlanillaActual;
    // Shared by the queries that ask for the troop first and the second number after it; a
    // statement with the marks in another order cannot use it.
    const QList<Valor> claveTropa{Valor(*nro), Valor(planilla)};

    if (Edita) {
        auto rs =
            leer(QStringLiteral("SELECT IDENVIO, idplanillaDelRemanente FROM V_MV_TROPA WHERE IDTROPA = ? "
                                "AND IDPLANILLAMATANZA = ?"),
                 claveTropa);
        if (rs && !rs->Eof()) {
            // A troop not yet sent has a null shipment, which reads as 0 and lets the edit go on.
            const double envio = numero(rs->Fields(QStringLiteral("IDENVIO")).Value());
            if (envio > 0) {
                aviso(
                    QStringLiteral("Esta tropa esta incluida en un envio NRO %1 a SIGICA, no se puede anular")
                        .arg(texto(rs, "IDENVIO")),
                    QStringLiteral("atencion"));
                return false;
            }
            // The filled column does not refuse the edit by itself: there must also be a row of
            // the same troop that names this sheet as its remainder, and the message gives that
            // row's sheet.
            if (!rs->Fields(QStringLiteral("idplanillaDelRemanente")).Value().esNull()) {
                auto r = leer(QStringLiteral("SELECT idPlanillamatanza FROM V_MV_TROPA WHERE IDTROPA = ? AND "
                                             "idPlanillaDelRemanente = ?"),
                              claveTropa);
                if (r && !r->Eof()) {
                    aviso(QStringLiteral("Esta tropa esta incluida en un remanente, planilla faena NRO ") +
                              texto(r, "idPlanillamatanza") + QStringLiteral("  no se puede modificar "),
                          QStringLiteral("atencion"));
                    return false;
                }
            }
        }
    }

    // Runs the query on each call, so the same test gives the figure before the store and again,
    // with the new half counted, after it.
    const auto completas = [&] {
        auto rs =
            leer(QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                                "IDPLANILLA = ? AND CATEGORIA = ? AND (KGD > 0 AND KGI > 0)"),
                 {Valor(*nro), Valor(planilla), Valor(categoria)});
        return rs && !rs->Eof() ? int(numero(rs->Fields(QStringLiteral("CANTIDAD")).Value())) : 0;
    };
    const auto deshabilitaBoton = [&] {
        for (BotonCategoria &b : vista.OptCategoria)
            if (b.caption.trimmed().compare(categoria, Qt::CaseInsensitive) == 0) {
                b.enabled = false;
                return;
            }
    };
    if (completas() > cantidadCabezas(tropa, planilla, categoria)) {
        aviso(QStringLiteral("Ya llego al total de cabezas de esta categoria."));
        deshabilitaBoton();
        return false;
    }

    CabezaPesada c;
    c.tropa = *nro;
    c.planilla = planilla;
    if (auto rs = leer(QStringLiteral("SELECT OrdenPlanilla FROM V_MV_TROPA WHERE IDTROPA = ? AND "
                                      "IDPLANILLAMATANZA = ?"),
                       claveTropa);
        rs && !rs->Eof())
        c.orden = int(numero(rs->Fields(QStringLiteral("OrdenPlanilla")).Value()));
    // The command's error trap: Retry reads the box again, Ignore goes on with the sequence as it
    // stood (0), anything else ends the command. Nothing is open yet for a retry to repeat.
    ModGlobal::TrampaErrores trampa(QStringLiteral("CmdAgregar_Click"), &ToziJix2::ManejaErrorConDialogo);
    trampa.paso([&] { c.secuencia = secuenciaDe(vista.txtSecuencia); });
    if (trampa.abandonada())
        return false;
    QString lado = QStringLiteral("I");
    // One half is set per call and the other is left as the new record has it; the side is kept
    // for the label, because the view moves to the next half before printing.
    if (EsBovino) {
        if (vista.ladoIzquierdo)
            c.kgi = kilos;
        else {
            c.kgd = kilos;
            lado = QStringLiteral("D");
        }
    } else if (vista.ladoIzquierdo) {
        // Another species is weighed once, as a whole. The right half gets 0.0001, the smallest
        // amount four decimals can hold, so that the tests asking for kilos on both halves count
        // the head as complete.
        c.kgi = kilos;
        c.kgd = Moneda::desdeTexto(QStringLiteral("0,0001"));
    }
    c.categoria = categoria;
    c.congelado = vista.ChkCongelado;
    c.decomisar = vista.chkDecomisar;

    // Asked for each bovine half when the hook is set. Cancelling the dialog stores nothing, and
    // invalid teeth open it again; the other three answers are taken as given.
    if (EsBovino && FrmDientes) {
        for (;;) {
            const std::optional<RespuestaDientes> r = FrmDientes();
            if (!r)
                return false;
            const QString dientes = textoDientes(r->dientes); // an empty box is 0
            static const QStringList validos{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"),
                                             QStringLiteral("8"), QStringLiteral("0")};
            if (!validos.contains(dientes, Qt::CaseInsensitive)) {
                Dialogos::MsgBox(QStringLiteral("POSIBLES VALORES 0 2 4 6 8 "), vbCritical,
                                 QStringLiteral("ERROR"));
                continue;
            }
            // The text is one of the five accepted numbers by now, so the conversion cannot fail.
            c.clasificacion =
                Clasificacion{dientes.toInt(), r->conformacion.trimmed(), r->contusiones, r->terminacion};
            break;
        }
    }

    // Set before the store so that both outcomes below show the grid as the database has it.
    RecargarGrilla = true;
    if (!GrabaCabeza(c)) {
        // Nothing stored (the failure was shown): no label, and the station shows the head that is
        // next now, which another station may have moved on.
        AsignarDatos();
        return false;
    }
    // After the left half of head 12 this shows 12 again, now on the right side; after the right
    // half it goes on to the next head to weigh.
    AsignarDatos();
    // When the fifth of 5 declared heads is complete, its button is turned off and the choice
    // passes to a category still open. A left half alone does not raise this count.
    if (completas() >= cantidadCabezas(tropa, planilla, categoria)) {
        deshabilitaBoton();
        for (int i = 0; i < BotonesCategoria; ++i)
            if (vista.OptCategoria[std::size_t(i)].enabled) {
                vista.OptCategoria[std::size_t(i)].value = true;
                OptCategoria_Click(i);
            }
    }
    MuestraTotalFaenado();
    // Uses the values taken before the store, since the sequence and side in the view already
    // belong to the next half.
    if (vista.ChkImprimir && imprimirEtiqueta)
        imprimirEtiqueta(tropa, planilla, c.secuencia, lado);
    // The earlier AsignarDatos() compared with the count from before this head. With 10 declared,
    // the tenth still read as 10 > 9 there; the recount makes it 10, and this second call is the
    // one that closes the troop.
    if (Valor::Val(vista.LblCantidad) <= CabezasFaenadas)
        AsignarDatos();
    return true;
}

// Prints the labels of all heads of the troop on the current sheet, in sequence order, with the
// same number of copies for each.
void EstacionRomaneo::cmdReimprimir_Click()
{
    const int copias = CopiasEtiqueta(vista.txtCopiasEtiqueta);
    const auto nro = NumeroDeTropa(vista.txtTropa);
    if (!nro)
        return;
    for (auto rs = leer(QStringLiteral("SELECT SECUENCIA, KGI, KGD, congelado FROM V_MV_TROPA_ROMANEO WHERE "
                                       "IDPLANILLA = ? AND IDTROPA = ? ORDER BY SECUENCIA"),
                        {Valor(PlanillaActual), Valor(*nro)});
         rs && !rs->Eof(); rs->MoveNext()) {
        // The frozen mark comes from each head's own row, not from the check box, which speaks for
        // the head being weighed.
        const bool congelado = numero(rs->Fields(QStringLiteral("congelado")).Value()) != 0;
        ImprimeEtiquetasCabeza(CrystalReport1,
                               EtiquetaCabeza{vista.txtTropa.trimmed(),
                                              PlanillaActual,
                                              int(numero(rs->Fields(QStringLiteral("SECUENCIA")).Value())),
                                              {},
                                              EsBovino,
                                              congelado,
                                              vista.chkPantalla},
                               copias, numero(rs->Fields(QStringLiteral("KGI")).Value()),
                               numero(rs->Fields(QStringLiteral("KGD")).Value()));
    }
}

void EstacionRomaneo::cmdReimprimirUno_Click()
{
    // Saved before the troop is looked at, so the number of copies is kept for the next start even
    // when nothing is printed.
    ModGlobal::GrabaDfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), Valor(vista.txtCopiasEtiqueta.trimmed()));
    const int copias = CopiasEtiqueta(vista.txtCopiasEtiqueta);
    const auto nro = NumeroDeTropa(vista.txtTropa.trimmed());
    if (!nro)
        return;
    // The blank last row has no sequence and reads as 0, in which case head 1 is taken.
    int secuencia = int(Valor::Val(MSFlexGrid5.TextMatrix(MSFlexGrid5.Row(), ColPesadas::Sec)));
    if (secuencia == 0)
        secuencia = 1;
    auto rs =
        leer(QStringLiteral("SELECT SECUENCIA, KGI, KGD FROM V_MV_TROPA_ROMANEO WHERE IDPLANILLA = ? AND "
                            "IDTROPA = ? AND SECUENCIA = ?"),
             {Valor(PlanillaActual), Valor(*nro), Valor(secuencia)});
    if (!rs || rs->Eof())
        return;
    ImprimeEtiquetasCabeza(CrystalReport1,
                           EtiquetaCabeza{vista.txtTropa.trimmed(),
                                          PlanillaActual,
                                          secuencia,
                                          {},
                                          EsBovino,
                                          vista.ChkCongelado,
                                          vista.chkPantalla},
                           copias, numero(rs->Fields(QStringLiteral("KGI")).Value()),
                           numero(rs->Fields(QStringLiteral("KGD")).Value()));
    // The label was printed with the check box's frozen mark, so the same mark is passed on for
    // the head; a sequence without a row has already returned and marks nothing.
    MarcaCongelado(vista.txtTropa.trimmed(), PlanillaActual, secuencia, vista.ChkCongelado);
}

} // namespace Romaneo
