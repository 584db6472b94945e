// FrmMvVadoza: its controls, menus and toolbars, and the resize handler.
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "lookup/geometria_twips.h"
#include "platform/ui/tozijix2_ui.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_consulta.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_pedidos.h"
#include "sales/formulario/frmmvvadoza_pendientes.h"
#include "sales/formulario/marca_rapida_ui.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "sales/formulario/resultados_busqueda_ui.h"
#include "startup/barra_estado_ui.h"
#include "util/globales.h"

#include "sales/encabezado/rama_cuenta.h"
#include <QAction>
#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using GeometriaTwips::setGeometria;

Ventas::Rect rectDe(QWidget *w)
{
    const auto t = [](double v) { return static_cast<int>(v); };
    return {t(GeometriaTwips::Left(w)), t(GeometriaTwips::Top(w)), t(GeometriaTwips::Width(w)),
            t(GeometriaTwips::Height(w))};
}

void aplicar(QWidget *w, const Ventas::Rect &r)
{
    setGeometria(w, r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

QLabel *etiqueta(QWidget *padre, const QString &texto, const char *nombre = nullptr)
{
    auto *l = new QLabel(texto, padre);
    if (nombre)
        l->setObjectName(QLatin1String(nombre));
    return l;
}

// The caption shown beside each header field, by DataField.
QString captionCampo(const QString &dataField)
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("CUENTA"), QStringLiteral("Cuenta:")},
        {QStringLiteral("DOMICILIO"), QStringLiteral("Domicilio:")},
        {QStringLiteral("LOCALIDAD"), QStringLiteral("Localidad:")},
        {QStringLiteral("CODIGOPOSTAL"), QStringLiteral("C.Postal:")},
        {QStringLiteral("IDPROVINCIA"), QStringLiteral("Provincia:")},
        {QStringLiteral("DOCUMENTOTIPO"), QStringLiteral("Tipo Doc.:")},
        {QStringLiteral("DOCUMENTONUMERO"), QStringLiteral("Nro.Doc.:")},
        {QStringLiteral("SUCURSAL"), QStringLiteral("Pto.Venta:")},
        {QStringLiteral("NUMERO"), QStringLiteral("Numero:")},
        {QStringLiteral("LETRA"), QStringLiteral("Letra:")},
        {QStringLiteral("FECHA"), QStringLiteral("Fecha:")},
        {QStringLiteral("AP_SUCURSAL"), QStringLiteral("Aplica P.V.:")},
        {QStringLiteral("AP_NUMERO"), QStringLiteral("Aplica Nro.:")},
        {QStringLiteral("AP_LETRA"), QStringLiteral("Aplica Letra:")},
        {QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("Cond.Venta:")},
        {QStringLiteral("CLASEPR"), QStringLiteral("Clase Precio:")},
        {QStringLiteral("CONDICIONIVA"), QStringLiteral("Cond.IVA:")},
        {QStringLiteral("TELEFONO"), QStringLiteral("Telefono:")},
        {QStringLiteral("NOMBRE"), QStringLiteral("Nombre:")},
        {QStringLiteral("IDMOTIVOVTA"), QStringLiteral("Motivo:")},
        {QStringLiteral("IDVENDEDOR"), QStringLiteral("Vendedor:")},
        {QStringLiteral("IDLISTA"), QStringLiteral("Lista:")},
        {QStringLiteral("DEVOLUCIONES"), QStringLiteral("Devoluciones:")},
        {QStringLiteral("CONCEPTO"), QStringLiteral("Concepto:")},
        {QStringLiteral("PORCRECARGO"), QStringLiteral("% Recargo:")},
        {QStringLiteral("IDDEPOSITO"), QStringLiteral("Deposito:")},
        {QStringLiteral("NROCOMPROBANTEASOCIADO"), QStringLiteral("Cpte.Asoc.:")},
        {QStringLiteral("CODIGOIMPUTACION"), QStringLiteral("Imputacion:")},
        {QStringLiteral("RETIVA_IDRETENCION"), QStringLiteral("Perc.IVA:")},
        {QStringLiteral("RETIBR_IDRETENCION"), QStringLiteral("Perc.IIBB:")},
        {QStringLiteral("SUCURSALCUENTA"), QStringLiteral("Suc.Cuenta:")},
        {QStringLiteral("ADICIONALDMD"), QStringLiteral("Adicional:")},
        {QStringLiteral("RECOMENDADO_POR"), QStringLiteral("Recomendado:")},
        {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante:")},
        {QStringLiteral("CODIGOMANT"), QStringLiteral("Equipo:")},
    };
    return captions.value(dataField.toUpper(), dataField);
}

// The header's fields stand in four columns of nine rows (positions in twips).
constexpr int kFilasEncabezado = 9;
constexpr int kAnchoColumnaEncabezado = 3120;
constexpr int kIzquierdaEncabezado = 120;
constexpr int kArribaEncabezado = 560;
constexpr int kAltoFilaEncabezado = 340;
constexpr int kAnchoEncabezado = 12600; // as designed: the company's panel beside it at 12700
constexpr int kLetrasDescripcion = 22;  // the description a coded row is given room for

// Lays the header out by the font in use: in each column the captions are as wide as the widest of
// them needs and the boxes take the rest of the column; a coded box with its description beside it
// is as wide as its codes need (four to eight characters) and the description takes what is left.
// A column is as wide as designed, or as its coded rows need to show a description of
// `kLetrasDescripcion` letters whole (the sale condition's row, its due date too), up to
// `anchoMaximo` for the whole header (past it the columns that grew give up the excess alike). The
// widths hang on the font and the room only, never on the descriptions shown, so the boxes stay where
// they are whatever the customer; a description that does not fit is written smaller, down to 7
// points. Nothing of one row reaches the next column. The left of each column.
std::vector<int> disponerEncabezado(QWidget *FrmEnc, const std::vector<QLineEdit *> &txtfields,
                                    int anchoMaximo)
{
    QHash<int, QLabel *> titulos;
    QHash<QString, QLabel *> descripciones;
    for (QLabel *l : FrmEnc->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (l->property("IndiceTitulo").isValid())
            titulos.insert(l->property("IndiceTitulo").toInt(), l);
        else if (l->objectName() == QLatin1String("LblDesc"))
            descripciones.insert(l->property("DataField").toString().toUpper(), l);
        else if (l->objectName() == QLatin1String("LblDescPDV")) // the point of sale's unit
            descripciones.insert(QStringLiteral("SUCURSAL"), l);
    }
    QLabel *vencimiento = FrmEnc->findChild<QLabel *>(QStringLiteral("lblDescVencimiento"));
    const auto px = [](int twips) { return twips / 15; };
    const auto esCondicion = [](const QLineEdit *t) {
        return t->property("DataField")
                   .toString()
                   .compare(QLatin1String("IDCOND_CPRA_VTA"), Qt::CaseInsensitive) == 0;
    };
    const auto anchoCodigo = [&](const QLineEdit *t) {
        const int letras = std::clamp(t->maxLength(), 4, 8);
        return std::max(px(700), t->fontMetrics().horizontalAdvance(QString(letras, u'0')) + 12);
    };
    const QFontMetrics letra(FrmEnc->font());
    const int anchoFechaTipo = letra.horizontalAdvance(QStringLiteral("00/00/0000")) + 6;
    const auto anchoFechaDe = [&] {
        return std::max(anchoFechaTipo, vencimiento ? letra.horizontalAdvance(vencimiento->text()) + 6 : 0);
    };
    const int reserva =
        std::max(letra.averageCharWidth(), letra.horizontalAdvance(u'n')) * kLetrasDescripcion;
    const int columnas = (int(txtfields.size()) + kFilasEncabezado - 1) / kFilasEncabezado;
    std::vector<int> captions(std::size_t(std::max(0, columnas))), anchos(captions.size());
    const int disenado = px(kAnchoColumnaEncabezado);
    for (int c = 0; c < columnas; ++c) {
        int ancho = 0;
        for (int f = 0; f < kFilasEncabezado; ++f)
            if (QLabel *l = titulos.value(c * kFilasEncabezado + f))
                ancho = std::max(ancho, l->fontMetrics().horizontalAdvance(l->text()) + 2);
        captions[std::size_t(c)] = ancho;
        // What the column's coded rows need for a description of the reserved length.
        int necesita = disenado;
        for (int f = 0; f < kFilasEncabezado; ++f) {
            const std::size_t i = std::size_t(c * kFilasEncabezado + f);
            if (i >= txtfields.size())
                break;
            const QLineEdit *t = txtfields[i];
            if (!descripciones.contains(t->property("DataField").toString().toUpper()))
                continue;
            int fila = anchoCodigo(t) + 3 + reserva + 4;
            if (esCondicion(t)) // its due date, whether or not the label shows one yet
                fila += anchoFechaTipo + 3;
            necesita = std::max(necesita, ancho + 4 + fila + 8);
        }
        anchos[std::size_t(c)] = necesita;
    }
    int total = px(kIzquierdaEncabezado);
    int crecido = 0;
    for (const int a : anchos) {
        total += a;
        crecido += a - disenado;
    }
    if (total > anchoMaximo && crecido > 0) {
        const int exceso = std::min(total - anchoMaximo, crecido);
        for (int &a : anchos)
            a -= int(qint64(exceso) * (a - disenado) / crecido);
    } else if (total < anchoMaximo && columnas > 0) {
        // The room left is shared alike by the columns: the header always takes the whole room it is
        // given, so the company's panel beside it (and its buttons) stays where it is whatever the
        // customer's descriptions.
        const int resto = anchoMaximo - total;
        for (int c = 0; c < columnas; ++c)
            anchos[std::size_t(c)] += resto / columnas + (c < resto % columnas ? 1 : 0);
    }
    int izquierda = px(kIzquierdaEncabezado);
    std::vector<int> izquierdas;
    for (int c = 0; c < columnas; ++c) {
        izquierdas.push_back(izquierda);
        const int ancho = captions[std::size_t(c)];
        const int finColumna = izquierda + anchos[std::size_t(c)] - 8;
        for (int f = 0; f < kFilasEncabezado; ++f) {
            const std::size_t i = std::size_t(c * kFilasEncabezado + f);
            if (i >= txtfields.size())
                break;
            QLineEdit *t = txtfields[i];
            const int arriba = px(kArribaEncabezado + f * kAltoFilaEncabezado);
            const int alto = std::max(px(300), t->fontMetrics().height() + 4);
            if (QLabel *l = titulos.value(int(i)))
                l->setGeometry(izquierda, arriba, ancho, alto);
            const int caja = izquierda + ancho + 4;
            const int anchoCaja = std::max(0, finColumna - caja);
            t->setGeometry(caja, arriba, anchoCaja, alto);
            if (QLabel *d = descripciones.value(t->property("DataField").toString().toUpper())) {
                const int corto = std::min(anchoCaja, anchoCodigo(t));
                t->setGeometry(caja, arriba, corto, alto);
                int anchoDesc = std::max(0, anchoCaja - corto - 3);
                // The sale condition's due date closes its row, after the condition's description;
                // its room is kept before the label shows a date, so the description keeps its width.
                if (esCondicion(t)) {
                    // The date whole; the description takes what is left.
                    const int anchoFecha = std::min(anchoDesc, anchoFechaDe());
                    anchoDesc = std::max(0, anchoDesc - anchoFecha - 3);
                    if (vencimiento) {
                        vencimiento->setGeometry(finColumna - anchoFecha, arriba, anchoFecha, alto);
                        // A date the room left does not hold is written smaller, never cut.
                        QFont fuente = FrmEnc->font();
                        while (QFontMetrics(fuente).horizontalAdvance(QStringLiteral("00/00/0000")) + 2 >
                                   anchoFecha &&
                               fuente.pointSizeF() > 6.5)
                            fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
                        if (vencimiento->font() != fuente)
                            vencimiento->setFont(fuente);
                    }
                }
                d->setGeometry(caja + corto + 3, arriba, anchoDesc, alto);
                // A description the room left does not hold is written smaller, down to 7 points.
                QFont fuente = FrmEnc->font();
                while (QFontMetrics(fuente).elidedText(d->text(), Qt::ElideRight, anchoDesc) != d->text() &&
                       fuente.pointSizeF() > 7)
                    fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
                if (d->font() != fuente)
                    d->setFont(fuente);
                EncabezadoVentasVista::ajustaDescripcion(d);
            }
        }
        izquierda += anchos[std::size_t(c)];
    }
    izquierdas.push_back(izquierda);
    return izquierdas;
}

// The type list's items are a caption and a code apart (Ventas::ItemTC): the list and the box show
// the caption at the left and the code lined up at the right, whatever the caption's width.
void pintaItemTipo(QPainter &p, const QRect &r, const QString &item, const QPalette::ColorRole rol,
                   const QPalette &paleta)
{
    const QString codigo = Ventas::CodigoDeItem(item);
    const QString caption = item.left(item.size() - codigo.size()).trimmed();
    const QFontMetrics fm = p.fontMetrics();
    const int anchoCodigo = fm.horizontalAdvance(QStringLiteral("WWWW"));
    const QRect zonaCodigo(r.right() - anchoCodigo, r.top(), anchoCodigo, r.height());
    const QRect zonaCaption(r.left(), r.top(), std::max(0, r.width() - anchoCodigo - 6), r.height());
    p.save();
    p.setPen(paleta.color(rol));
    p.drawText(zonaCaption, Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(caption, Qt::ElideRight, zonaCaption.width()));
    p.drawText(zonaCodigo, Qt::AlignLeft | Qt::AlignVCenter, codigo);
    p.restore();
}

class DelegadoTipos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QString item = o.text;
        o.text.clear();
        const QWidget *w = o.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const bool elegido = o.state & QStyle::State_Selected;
        pintaItemTipo(*p, o.rect.adjusted(4, 0, -4, 0), item,
                      elegido ? QPalette::HighlightedText : QPalette::Text, o.palette);
    }
};

class ComboTipos : public QComboBox {
public:
    explicit ComboTipos(QWidget *padre) : QComboBox(padre) { setItemDelegate(new DelegadoTipos(this)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionComboBox o;
        initStyleOption(&o);
        const QString item = o.currentText;
        o.currentText.clear();
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        p.drawControl(QStyle::CE_ComboBoxLabel, o);
        const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        pintaItemTipo(p, r.adjusted(2, 0, -2, 0), item, QPalette::ButtonText, o.palette);
    }
};

constexpr int kAltoBarra = 330;   // each status bar, in twips
constexpr int kTopDetalle = 3800; // FrmDetalle under the header
constexpr int kAnchoUtilJix = 1500;

} // namespace

FrmMvVadoza::FrmMvVadoza(QWidget *parent) : QWidget(parent), area(*this, cmn)
{
    setObjectName(QStringLiteral("FrmMvVadoza"));
    setWindowTitle(QStringLiteral("Carga de Comprobantes de Vadoza"));
    crearMenus();
    m_cuerpo = new QWidget(this);
    crearEncabezado(m_cuerpo);
    vistaEncabezado = std::make_unique<EncabezadoVentasVista>(FrmEnc, txtfields, estado);
    vistaEncabezado->CmbMoneda_Click = [this] { CargaMonedaCotizacion(); };
    crearDetalle(m_cuerpo);
    crearBarras(m_cuerpo);
    m_orden = Ventas::OrdenTabulacion(Ventas::OrdenDeDiseno(estado.txtfields));
    conectarConsultas();
    conectarPendientes();
    conectarMarco();
    conectarValidacion();
    conectarTeclas();
    conectarPedidos();
    conectarNumeracion();
    conectarEntradaRapida();
    conectarEncabezadoCpte();
    conectarBarra();
    conectarGrabar();
    llenarServicios();
    instalaServiciosGrabacion();
    aplicarOrdenTab();
    vistaEncabezado->DescripcionesCambiadas = [this] { disponerCabecera(); };
    disponerCabecera();
    // Opens at a size that shows the whole form on the screen it opens on: the usual size or its
    // content's, within that screen's free area (never past its edges, where «Cerrar» would hide).
    const QSize deseado = QSize(1100, 700).expandedTo(minimumSizeHint());
    const QScreen *pantalla = screen();
    resize(pantalla ? deseado.boundedTo(pantalla->availableGeometry().size()) : deseado);
}

// The key filter and the line area's views read the form's members: they are children of `vida`,
// which goes before the other members do.
FrmMvVadoza::~FrmMvVadoza() = default;

void FrmMvVadoza::crearMenus()
{
    menuBar = new QMenuBar(this);
    // The pending-documents toolbar; the "Pendientes" menu forwards to its buttons.
    TbrCargaCpte = new QToolBar(this);
    TbrCargaCpte->setObjectName(QStringLiteral("TbrCargaCpte"));
    const char *pendientes[][2] = {
        {"PR", "(F12) - Cargar desde Presupuestos"},   {"OT", "(F7) - Cargar desde Orden de Trabajo"},
        {"RM", "(F8) - Cargar desde Remitos"},         {"NP", "(F9) - Cargar desde Notas de Pedido"},
        {"Bonos", "Bonos pendientes de facturar"},     {"Mutual", "Mutuales pendientes de facturar"},
        {"FP", "(Shift F11) - Cargar desde Proforma"}, {"Entregas", "Cargar desde Factura"},
    };
    for (std::size_t i = 0; i < TbrCargaCpteBotones.size(); ++i) {
        QAction *b = TbrCargaCpte->addAction(QLatin1String(pendientes[i][0]));
        b->setToolTip(QLatin1String(pendientes[i][1]));
        TbrCargaCpteBotones[i] = b;
    }
    // The three menus of the menu bar, from their table.
    menus = std::make_unique<MenuVadoza>(*this);
    menus->crearMenus();
    mnuFacturasTr->setVisible(false);
    TbrCargaCpteBotones[7]->setVisible(false);

    // The print toolbar: print and message choices per document type, date and customer kept for
    // the next document, change of user.
    TbarImp = new QToolBar(this);
    TbarImp->setObjectName(QStringLiteral("TbarImp"));
    const char *impresion[][2] = {{"Imp", "Imprimir Comprobante"},
                                  {"Fecha", "Fijar Fecha de Facturación"},
                                  {"Cliente", "Fijar Cliente"},
                                  {"Usuario", "Cambiar usuario"},
                                  {"Mail", "Mensaje"}};
    for (std::size_t i = 0; i < TbarImpBotones.size(); ++i) {
        QAction *b = TbarImp->addAction(QString::fromUtf8(impresion[i][0]));
        b->setToolTip(QString::fromUtf8(impresion[i][1]));
        b->setCheckable(i != 3);
        if (i == 3)
            connect(b, &QAction::triggered, this, [this] { noImplementada(); });
        TbarImpBotones[i] = b;
    }
}

void FrmMvVadoza::crearEncabezado(QWidget *cuerpo)
{
    FrmEnc = new QFrame(cuerpo);
    FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
    FrmEnc->setFrameStyle(QFrame::StyledPanel);
    setGeometria(FrmEnc, 0, 0, kAnchoEncabezado, 3710);
    setGeometria(etiqueta(FrmEnc, QStringLiteral("CPTE:")), 60, 150, 600, 255);
    CmbTC = new ComboTipos(FrmEnc);
    CmbTC->setObjectName(QStringLiteral("CmbTC"));
    setGeometria(CmbTC, 660, 120, 3240, 315);
    connect(CmbTC, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_cargando)
            CmbTC_Click();
    });
    // The operator's own choice (keys or the list; not a type the program sets): one that is not
    // electronic takes the e-invoice message window out of the way.
    connect(CmbTC, &QComboBox::activated, this, [this](int) {
        if (!m_cargando && !Ventas::gEsCpteElectronico && DescargaDisplayFE)
            DescargaDisplayFE();
    });
    lblTitulo = etiqueta(FrmEnc, QStringLiteral("Aplic."), "lblTitulo");
    lblTitulo->setProperty("DataField", QStringLiteral("Aplicacion"));
    setGeometria(lblTitulo, 3930, 20, 1050, 240);
    lblTC = etiqueta(FrmEnc, QString(), "lblTC");
    setGeometria(lblTC, 3930, 270, 1050, 255);
    TbrCargaCpte->setParent(FrmEnc);
    setGeometria(TbrCargaCpte, 5000, 60, 7400, 420);
    TbrCargaCpte->show();

    // The header fields, four columns of nine (laid out by disponerEncabezado).
    for (std::size_t i = 0; i < estado.txtfields.size(); ++i) {
        const Ventas::CampoEncabezado &c = estado.txtfields[i];
        const int columna = int(i) / kFilasEncabezado;
        const int fila = int(i) % kFilasEncabezado;
        const int left = kIzquierdaEncabezado + columna * kAnchoColumnaEncabezado;
        const int top = kArribaEncabezado + fila * kAltoFilaEncabezado;
        QLabel *titulo = etiqueta(FrmEnc, captionCampo(c.DataField));
        titulo->setProperty("IndiceTitulo", int(i));
        setGeometria(titulo, left, top + 30, 1150, 255);
        auto *t = new QLineEdit(FrmEnc);
        t->setObjectName(QStringLiteral("txtfields"));
        ToziJix2::FijaIndiceDeControl(t, int(i));
        t->setProperty("DataField", c.DataField);
        t->setProperty("Tag", c.Tag);
        if (c.MaxLength > 0)
            t->setMaxLength(c.MaxLength);
        setGeometria(t, left + 1170, top, 1850, 300);
        connect(t, &QLineEdit::textEdited, this,
                [this, i](const QString &texto) { estado.txtfields[i].Text = texto; });
        txtfields.push_back(t);
    }
    // The rejection mark of a MiPyME credit note and the delivery-run box, on the free place of the
    // last header column.
    ChkMiPymeRechazado = new QCheckBox(QStringLiteral("R"), FrmEnc);
    ChkMiPymeRechazado->setObjectName(QStringLiteral("ChkMiPymeRechazado"));
    ChkMiPymeRechazado->setToolTip(QStringLiteral("Anula una factura de crédito MiPyME rechazada"));
    setGeometria(ChkMiPymeRechazado, kIzquierdaEncabezado + 3 * kAnchoColumnaEncabezado,
                 kArribaEncabezado + (kFilasEncabezado - 1) * kAltoFilaEncabezado, 600, 300);
    ChkMiPymeRechazado->hide();
    connect(ChkMiPymeRechazado, &QCheckBox::toggled, this,
            [this](bool tildado) { panelAplicacion.ChkMiPymeRechazado = tildado ? 1 : 0; });
    ChkReparto = new QCheckBox(QStringLiteral("&Incluir en Reparto"), FrmEnc);
    ChkReparto->setObjectName(QStringLiteral("ChkReparto"));
    setGeometria(ChkReparto, kIzquierdaEncabezado + 3 * kAnchoColumnaEncabezado + 700,
                 kArribaEncabezado + (kFilasEncabezado - 1) * kAltoFilaEncabezado, 2300, 300);
    ChkReparto->hide();
    connect(ChkReparto, &QCheckBox::toggled, this, [this](bool tildado) {
        if (ramaCuenta)
            ramaCuenta->estado.ChkReparto = tildado ? 1 : 0;
    });
    txtReparto = new QLineEdit(cuerpo);
    txtReparto->setObjectName(QStringLiteral("txtReparto"));
    txtReparto->hide();

    LblEmpresa[0] = etiqueta(cuerpo, QString(), "LblEmpresa0");
    LblEmpresa[1] = etiqueta(cuerpo, QString(), "LblEmpresa1");
    LblEmpresa[2] = etiqueta(cuerpo, QString(), "LblEmpresa2");
    QFont negrita = LblEmpresa[0]->font();
    negrita.setBold(true);
    LblEmpresa[0]->setFont(negrita);
    setGeometria(LblEmpresa[0], 12700, 120, 4000, 300);
    setGeometria(LblEmpresa[1], 12700, 450, 4000, 660);
    setGeometria(LblEmpresa[2], 12700, 1110, 4000, 660);
    LblEmpresa[1]->setWordWrap(true);
    LblEmpresa[2]->setWordWrap(true);
    panelImagen = std::make_shared<PanelImagenVentas>(cuerpo, LblEmpresa);
    TbarImp->setParent(cuerpo);
    setGeometria(TbarImp, 12700, 1800, 4200, 420);
    TbarImp->show();
    lblquenda = etiqueta(cuerpo, QString(), "lblquenda");
    lblquenda->setAlignment(Qt::AlignCenter);
    setGeometria(lblquenda, 12700, 2220, 4000, 400);
    lblquenda->hide();

    BusquedaCodigo1 = new BusquedaCodigo(cuerpo);
    BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
    BusquedaCodigo1->hide();
    BusquedaCodigo2 = new BusquedaCodigo(cuerpo);
    BusquedaCodigo2->setObjectName(QStringLiteral("BusquedaCodigo2"));
    BusquedaCodigo2->hide();
}

void FrmMvVadoza::crearDetalle(QWidget *cuerpo)
{
    FrmDetalle = new QFrame(cuerpo);
    FrmDetalle->setObjectName(QStringLiteral("FrmDetalle"));
    setGeometria(FrmDetalle, 0, kTopDetalle, 12000, 3500);
    SSTab1 = new QTabWidget(FrmDetalle);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    setGeometria(SSTab1, 0, 0, 12020, 3100);
    QWidget *paginas[4];
    for (const char *t : {"&Servicios", "&Articulos", " &Otros Conceptos", "&Totalizador"}) {
        auto *p = new QWidget(SSTab1);
        paginas[SSTab1->count()] = p;
        SSTab1->addTab(p, QLatin1String(t));
    }

    // The three line grids with their floating editors, each on its tab.
    GrillaFlex *grillas[] = {&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3};
    const char *nombres[] = {"MSFlexGrid1", "MSFlexGrid2", "MSFlexGrid3"};
    for (int i = 0; i < 3; ++i) {
        grillas[i]->setObjectName(QLatin1String(nombres[i]));
        grillas[i]->setLeft(60);
        grillas[i]->setTop(60);
        grillas[i]->setWidth(11900);
        grillas[i]->setHeight(2500);
    }
    area.StatB = nullptr;
    vistaLineas = new AreaLineasVista(area, FrmDetalle);
    vistaLineas->setParent(&vida); // its handlers use the line area
    for (int i = 0; i < 3; ++i) {
        vistaLineas->vista(i)->setParent(paginas[i]);
        vistaLineas->caja(i)->setParent(paginas[i]);
        vistaLineas->vista(i)->show();
    }
    MSFlexGrid4.setObjectName(QStringLiteral("MSFlexGrid4"));
    vistaTotalizador = new GrillaFlexVista(paginas[3]);
    vistaTotalizador->setObjectName(QStringLiteral("MSFlexGrid4"));
    vistaTotalizador->setGrilla(&MSFlexGrid4);
    setGeometria(vistaTotalizador, 60, 60, 6000, 2000);
    ChkStockDeposito = new QCheckBox(QStringLiteral("Consultar Stock del deposito actual"), paginas[3]);
    ChkStockDeposito->setObjectName(QStringLiteral("ChkStockDeposito"));
    setGeometria(ChkStockDeposito, 6200, 60, 3500, 255);

    // Under the articles grid: the stock labels, the entry check boxes and the message label.
    QWidget *articulos = paginas[1];
    for (std::size_t i = 0; i < lblStockInfo.size(); ++i) {
        lblStockInfo[i] = etiqueta(articulos, QString(), "lblStockInfo");
        ToziJix2::FijaIndiceDeControl(lblStockInfo[i], int(i));
        setGeometria(lblStockInfo[i], 60 + int(i) * 1500, 2600, 1450, 255);
    }
    ChkMarca = new QCheckBox(QStringLiteral("Marca"), articulos);
    ChkLote = new QCheckBox(QStringLiteral("Lote"), articulos);
    ChkCodigoBarra = new QCheckBox(QStringLiteral("Cod.Barra"), articulos);
    ChkMarca->setObjectName(QStringLiteral("ChkMarca"));
    ChkLote->setObjectName(QStringLiteral("ChkLote"));
    ChkCodigoBarra->setObjectName(QStringLiteral("ChkCodigoBarra"));
    setGeometria(ChkMarca, 60, 2700, 900, 255);
    setGeometria(ChkLote, 1000, 2700, 800, 255);
    setGeometria(ChkCodigoBarra, 1850, 2700, 1400, 255);
    LblMsj = etiqueta(articulos, QString(), "LblMsj");
    setGeometria(LblMsj, 3000, 2700, 5000, 255);

    // The quick-entry strips over the articles grid; shown by the entry by code and by brand.
    FrmCB = new QFrame(articulos);
    FrmCB->setObjectName(QStringLiteral("FrmCB"));
    FrmCB->setFrameStyle(QFrame::StyledPanel);
    setGeometria(FrmCB, 0, 0, 6000, 500);
    TxtAux1 = new QLineEdit(FrmCB);
    TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
    setGeometria(TxtAux1, 60, 60, 3000, 315);
    FrmCB->hide();
    FrmMarca = new QFrame(articulos);
    FrmMarca->setObjectName(QStringLiteral("FrmMarca"));
    FrmMarca->setFrameStyle(QFrame::StyledPanel);
    setGeometria(FrmMarca, 0, 0, 6000, 900);
    FrmMarca->hide();
    connect(ChkMarca, &QCheckBox::toggled, FrmMarca, &QWidget::setVisible);

    // Under the tabs: the detail caption (or, for receptions, the state), and the total.
    lblDetalle = etiqueta(FrmDetalle, QString(), "lblDetalle");
    setGeometria(lblDetalle, 0, 3180, 8000, 255);
    Label9 = etiqueta(FrmDetalle, QStringLiteral("ESTADO"), "Label9");
    setGeometria(Label9, 0, 3180, 900, 255);
    CmbEstado = new QComboBox(FrmDetalle);
    CmbEstado->setObjectName(QStringLiteral("CmbEstado"));
    setGeometria(CmbEstado, 1000, 3180, 4000, 315);
    Label9->hide();
    CmbEstado->hide();
    Label2 = etiqueta(FrmDetalle, QStringLiteral("Total"), "Label2");
    setGeometria(Label2, 9000, 3180, 800, 255);
    LblTotal = etiqueta(FrmDetalle, QStringLiteral("0,00"), "LblTotal");
    LblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometria(LblTotal, 9900, 3180, 2000, 255);
}

void FrmMvVadoza::crearBarras(QWidget *cuerpo)
{
    UtilJix1 = new UtilJix(cuerpo);
    UtilJix1->setObjectName(QStringLiteral("UtilJix1"));
    setGeometria(UtilJix1, 12150, kTopDetalle, kAnchoUtilJix, 3500);
    connect(UtilJix1, &UtilJix::click, this, [this](QString &BTag) { UtilJix1_click(BTag); });
    StatB = new BarraEstadoDocumentoVentana(cuerpo);
    sbStatusBar = new BarraEstadoVentana(cuerpo);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    area.StatB = &StatB->barra();
}

QWidget *FrmMvVadoza::controlDeOrden(const QString &nombre) const
{
    if (nombre == QLatin1String("CmbTC"))
        return CmbTC;
    if (nombre == QLatin1String("txtReparto"))
        return txtReparto;
    for (int i = 0; i < 3; ++i)
        if (nombre == QStringLiteral("MSFlexGrid%1").arg(i + 1))
            return vistaLineas->vista(i);
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        if (nombre == Ventas::NombreCampo(int(i)))
            return txtfields[i];
    if (nombre == QLatin1String("FrmMarca"))
        return FrmMarca;
    if (vistaMarca)
        for (QWidget *w : std::initializer_list<QWidget *>{
                 vistaMarca->TxtMarca_Nombre, vistaMarca->TxtMarca_CodArtProv, vistaMarca->TxtMarca_Cantidad})
            if (nombre == w->objectName())
                return w;
    return nullptr;
}

void FrmMvVadoza::aplicarOrdenTab()
{
    QWidget *anterior = nullptr;
    for (const QString &nombre : m_orden.controles()) {
        QWidget *w = controlDeOrden(nombre);
        if (!w)
            continue;
        if (anterior)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

void FrmMvVadoza::disponerCabecera()
{
    const int disenado = FrmEnc->x() + kAnchoEncabezado / 15;
    if (m_panelEmpresa.empty())
        for (QObject *o : m_cuerpo->children())
            if (auto *w = qobject_cast<QWidget *>(o);
                w && w != FrmEnc && !w->isWindow() && w->x() >= disenado && w->y() < FrmEnc->height())
                m_panelEmpresa.emplace_back(w, w->x());
    // The panel's room: from its leftmost control to the right edge of the widest one shown.
    int izquierdaPanel = disenado + 6, derechaPanel = disenado + 6;
    if (!m_panelEmpresa.empty()) {
        izquierdaPanel = m_panelEmpresa.front().second;
        for (const auto &[w, x] : m_panelEmpresa) {
            izquierdaPanel = std::min(izquierdaPanel, x);
            // The company's lines wrap to the width they are given; a caption needs its whole text
            // (the one it holds now: the print destination changes with the document type).
            const auto *l = qobject_cast<const QLabel *>(w);
            if (!w->isVisibleTo(m_cuerpo) || (l && l->wordWrap()))
                continue;
            derechaPanel = std::max(derechaPanel, x + (l ? l->sizeHint().width() : w->width()));
        }
    }
    // The header's other controls (the balance button, the notices of its last row, the marks of
    // the last column), each with its left as designed.
    if (m_otrosEncabezado.empty())
        for (QObject *o : FrmEnc->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || w->property("IndiceTitulo").isValid() ||
                std::find(txtfields.begin(), txtfields.end(), w) != txtfields.end() ||
                w->objectName().startsWith(QLatin1String("LblDesc")) ||
                w->objectName() == QLatin1String("lblDescVencimiento"))
                continue;
            m_otrosEncabezado.emplace_back(w, w->x());
        }
    const int separacion = izquierdaPanel - disenado;
    const int maximo =
        std::max(disenado, m_cuerpo->width() - (derechaPanel - izquierdaPanel) - 2 * separacion);
    const std::vector<int> columnas = disponerEncabezado(FrmEnc, txtfields, maximo - FrmEnc->x());
    const int ancho = std::max(disenado, (columnas.empty() ? 0 : columnas.back()) + 4);
    FrmEnc->resize(ancho, FrmEnc->height());
    // Each other control moves with the column it stands in.
    const int izquierdaDisenada = kIzquierdaEncabezado / 15, columnaDisenada = kAnchoColumnaEncabezado / 15;
    for (const auto &[w, x] : m_otrosEncabezado) {
        if (columnas.size() < 2)
            break;
        const int c = std::clamp((x - izquierdaDisenada) / columnaDisenada, 0, int(columnas.size()) - 2);
        w->move(x + columnas[std::size_t(c)] - (izquierdaDisenada + c * columnaDisenada), w->y());
    }
    for (const auto &[w, x] : m_panelEmpresa) {
        w->move(x + ancho - disenado, w->y());
        // A caption reaches no further than the form's right edge, and never cuts its text; the
        // company's name and data reach that edge, as the company's panel lays them out
        // (DatosEmpresaPantalla), and its lines wrap there.
        auto *l = qobject_cast<QLabel *>(w);
        if (l && std::find(LblEmpresa.begin(), LblEmpresa.end(), l) != LblEmpresa.end())
            l->resize(std::max(0, m_cuerpo->width() - l->x()), l->height());
        else if (l && !l->wordWrap())
            l->resize(std::max(l->sizeHint().width(), std::min(l->width(), m_cuerpo->width() - l->x() - 4)),
                      l->height());
        else if (l)
            l->resize(std::max(0, m_cuerpo->width() - l->x() - 8), l->height());
    }
}

void FrmMvVadoza::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    const int altoMenu = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), altoMenu);
    m_cuerpo->setGeometry(0, altoMenu, width(), std::max(0, height() - altoMenu));
    disponerCabecera(); // the font in use may have changed since

    Ventas::GeometriaVentas g;
    g.formWidth = width() * 15;
    g.formHeight = height() * 15;
    g.sbStatusBarHeight = kAltoBarra;
    g.statBHeight = kAltoBarra;
    g.frmEncHeight = int(GeometriaTwips::Height(FrmEnc));
    g.utilJix1Width = kAnchoUtilJix;
    g.FrmDetalle = rectDe(FrmDetalle);
    g.SSTab1 = rectDe(SSTab1);
    g.lblDetalle = rectDe(lblDetalle);
    g.Label2 = rectDe(Label2);
    g.LblTotal = rectDe(LblTotal);
    g.ChkMarca = rectDe(ChkMarca);
    g.LblMsj = rectDe(LblMsj);
    g.Label9 = rectDe(Label9);
    g.CmbEstado = rectDe(CmbEstado);
    g.FrmCB = rectDe(FrmCB);
    g.FrmMarca = rectDe(FrmMarca);
    GrillaFlex *grillas[] = {&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3};
    Ventas::Rect *rects[] = {&g.MSFlexGrid1, &g.MSFlexGrid2, &g.MSFlexGrid3};
    for (int i = 0; i < 3; ++i)
        *rects[i] = {grillas[i]->Left(), grillas[i]->Top(), grillas[i]->Width(), grillas[i]->Height()};
    Ventas::AjustaGeometria(g);
    if (g.formWidth != width() * 15 || g.formHeight != height() * 15) {
        resize((g.formWidth + 14) / 15, (g.formHeight + 14) / 15);
        return;
    }
    aplicar(FrmDetalle, g.FrmDetalle);
    aplicar(SSTab1, g.SSTab1);
    // The grids stand on their tab pages, under the tab bar: the rows the bar takes come off, and
    // none reaches past its page's frame (with the margin it keeps from the page's top left).
    const int barra = SSTab1->tabBar()->sizeHint().height() * 15;
    const int marco = 2 * SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, SSTab1);
    const int anchoPagina = (SSTab1->width() - marco) * 15;
    const int altoPagina = (SSTab1->height() - SSTab1->tabBar()->sizeHint().height() - marco) * 15;
    for (int i = 0; i < 3; ++i) {
        grillas[i]->setWidth(std::min(rects[i]->width, anchoPagina - 2 * grillas[i]->Left()));
        grillas[i]->setHeight(
            std::max(0, std::min(rects[i]->height - barra + 300, altoPagina - 2 * grillas[i]->Top())));
        GrillaFlexVista *v = vistaLineas->vista(i);
        setGeometria(v, grillas[i]->Left(), grillas[i]->Top(), std::max(0, grillas[i]->Width()),
                     std::max(0, grillas[i]->Height()));
    }
    // The check box stands beside the totalizer's grid, never over its column headers.
    const int anchoChk = (ChkStockDeposito->sizeHint().width() + 4) * 15;
    const int anchoTotalizador =
        std::max(0, std::min(g.SSTab1.width - 4000, g.SSTab1.width - anchoChk - 420));
    setGeometria(vistaTotalizador, 60, 60, anchoTotalizador, std::max(0, g.SSTab1.height - barra - 200));
    setGeometria(ChkStockDeposito, 60 + anchoTotalizador + 150, 60, anchoChk,
                 std::max(255, ChkStockDeposito->sizeHint().height() * 15));
    for (QCheckBox *c : {ChkMarca, ChkLote, ChkCodigoBarra})
        setGeometria(c, GeometriaTwips::Left(c), g.chkTop - barra, GeometriaTwips::Width(c),
                     GeometriaTwips::Height(c));
    aplicar(LblMsj, {g.LblMsj.left, g.LblMsj.top - barra, g.LblMsj.width, g.LblMsj.height});
    aplicar(lblDetalle, g.lblDetalle);
    aplicar(Label2, g.Label2);
    aplicar(LblTotal, g.LblTotal);
    aplicar(Label9, g.Label9);
    aplicar(CmbEstado, g.CmbEstado);
    aplicar(FrmCB, g.FrmCB);
    aplicar(FrmMarca, g.FrmMarca);
    setGeometria(UtilJix1, g.FrmDetalle.width + 150, kTopDetalle, kAnchoUtilJix, g.FrmDetalle.height);
    // The company's name and data reach the window's right edge, as the company's panel lays them
    // out (DatosEmpresaPantalla), so that its lines wrap alike whichever laid them out last.
    for (QLabel *l : LblEmpresa)
        if (l)
            l->resize(std::max(0, m_cuerpo->width() - l->x()), l->height());
    // Under the articles grid, two rows as high as the font makes them, and the grid ends over
    // them: the line's stock labels; then the entry check boxes from the left, the buttons up to the
    // grid's right edge (each as wide as its caption needs) and the message between them.
    {
        QWidget *tira[] = {TBarTipoConsulta, CmdLista, CMdPesar, CmdFicha, chkDatosImg, ChkUltimosDiez};
        int altoFila = ChkMarca->sizeHint().height();
        for (QWidget *w : tira)
            if (w)
                altoFila = std::max(altoFila, w->sizeHint().height());
        const int finFila = (g.chkTop - barra + GeometriaTwips::Height(ChkMarca)) / 15;
        const int yFila = finFila - altoFila;
        const int altoStock = lblStockInfo[0]->fontMetrics().height() + 2;
        const int yStock = yFila - altoStock - 1;
        GrillaFlexVista *articulos = vistaLineas->vista(1);
        const int altoGrilla = std::max(0, yStock - 1 - articulos->y());
        area.MSFlexGrid2.setHeight(altoGrilla * 15);
        articulos->resize(articulos->width(), altoGrilla);
        for (QLabel *l : lblStockInfo)
            l->setGeometry(l->x(), yStock, l->width(), altoStock);
        int x = ChkMarca->x();
        for (QCheckBox *c : {ChkMarca, ChkLote, ChkCodigoBarra}) {
            c->setGeometry(x, yFila, std::max(c->width(), c->sizeHint().width()), altoFila);
            x = c->geometry().right() + 6;
        }
        int derecha = articulos->geometry().right();
        for (QWidget *w : tira) {
            if (!w || !w->isVisibleTo(w->parentWidget()))
                continue;
            int ancho = w->sizeHint().width();
            if (auto *b = qobject_cast<QPushButton *>(w))
                ancho = b->fontMetrics().horizontalAdvance(b->text()) + 16;
            ancho = std::max(w->width(), ancho);
            w->setGeometry(derecha - ancho, yFila, ancho, altoFila);
            derecha -= ancho + 4;
        }
        LblMsj->setGeometry(x, yFila, std::max(0, derecha - x), altoFila);
    }
    const int alto = m_cuerpo->height() * 15;
    setGeometria(StatB, 0, alto - 2 * kAltoBarra, g.formWidth, kAltoBarra);
    setGeometria(sbStatusBar, 0, alto - kAltoBarra, g.formWidth, kAltoBarra);
    vistaLineas->sincronizar();
}

void FrmMvVadoza::DatosEmpresaPantalla()
{
    panelImagen->DatosEmpresaPantalla();
}

void FrmMvVadoza::MostrarEmpresa()
{
    panelImagen->MostrarEmpresa();
}
