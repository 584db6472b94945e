// The list lookup window: its controls, loading, columns and rows, finding as the operator types,
// the keys of the list, OK and Cancel. Its layout and column widths are in
// lib_frmcons3_disposicion.cpp, its commands (F5, sorting, new search, mark, new record, F12) in
// lib_frmcons3_comandos.cpp.
#include "lookup/lib_frmcons3.h"

#include "db/db_dll.h"
#include "lookup/geometria_twips.h"
#include "lookup/ventanas_consulta_comun.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/ajustes.h"
#include "util/controles.h"
#include "util/errores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

using GeometriaTwips::setGeometria;

// Sizes of the design, in twips.
constexpr double AnchoInicial = 9000;
constexpr double AltoInicial = 6300;
constexpr double AltoFranja = 345; // the top strip: "N&uevo", the title, "&Marcar"
constexpr double AnchoBotonFranja = 1095;
constexpr double AltoBusqueda = 315;
constexpr double AltoBarra = 255;
constexpr double AltoMarco = 600;
constexpr double AltoBoton = 375;
constexpr double AnchoBoton = 1815; // the three buttons of the bottom strip

// Column widths from the query: the widest column in letters, and the width of amounts.
constexpr int AnchoMaximoLetras = 60;
constexpr int AnchoImporteLetras = 12;
constexpr int EnsancheArroba10 = 10;

const QString Cantidad = QStringLiteral("**Cantidad**");

// A column's name as the query writes it: one engine folds unquoted names to lower case ("idtropa"
// for "IdTropa"), another gives a table's column as the table declares it, and the list is titled
// the same on every engine. A name the query does not write (a column of "*") stays as the engine
// gives it.
QString nombreComoEnLaConsulta(const QString &consulta, const QString &nombre)
{
    if (nombre.isEmpty())
        return nombre;
    const QRegularExpression palabra(QStringLiteral("(?<![A-Za-z0-9_])") +
                                         QRegularExpression::escape(nombre) +
                                         QStringLiteral("(?![A-Za-z0-9_])"),
                                     QRegularExpression::CaseInsensitiveOption);
    // The last time the query writes it: an alias ("... AS IdTropa") follows what it names.
    QString escrito;
    for (auto it = palabra.globalMatch(consulta); it.hasNext();)
        escrito = it.next().captured();
    return escrito.isEmpty() ? nombre : escrito;
}

// The list's letter: bold, 10 points.
QFont letraLista(QFont letra)
{
    letra.setBold(true);
    letra.setPointSize(10);
    return letra;
}

// The margins a cell of the list keeps either side of its text, in pixels.
int margenesCelda(const QWidget *lista)
{
    return 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1) + 4;
}

// An option that ends in a short code after a run of blanks ("OVINO      OV"): its name and its
// code; the code is empty for any other text. The blanks line the codes up only in a letter of fixed
// pitch, and not even there when their counts differ, so the list draws the code on its own.
constexpr qsizetype LargoMaximoCodigo = 5;
const QString SeparacionCodigo = QStringLiteral("    ");

std::pair<QString, QString> partesOpcion(const QString &texto)
{
    const QString limpio = texto.trimmed();
    const qsizetype blanco = limpio.lastIndexOf(u' ');
    if (blanco < 1 || limpio.size() - blanco - 1 > LargoMaximoCodigo || limpio.at(blanco - 1) != u' ')
        return {texto, QString()};
    return {limpio.left(blanco).trimmed(), limpio.mid(blanco + 1)};
}

// Draws an option with a code: the name from the left, the code against the cell's right edge.
class DibujoOpciones : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o(opcion);
        initStyleOption(&o, indice);
        const auto [nombre, codigo] = partesOpcion(o.text);
        if (codigo.isEmpty()) {
            QStyledItemDelegate::paint(pintor, opcion, indice);
            return;
        }
        const QWidget *vista = o.widget;
        QStyle *estilo = vista ? vista->style() : QApplication::style();
        // The text's place in the cell, taken while the option still has its text: the cell's right
        // part past the check box.
        const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
        QRect zona = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, vista);
        zona.setRight(o.rect.right());
        zona.adjust(margen, 0, -margen, 0);
        o.text.clear();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, vista);
        const QFontMetrics letra(o.font);
        const int anchoCodigo = letra.horizontalAdvance(codigo);
        const QPalette::ColorGroup grupo =
            (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        pintor->save();
        pintor->setFont(o.font);
        pintor->setPen(o.palette.color(grupo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
        pintor->drawText(zona, int(Qt::AlignRight | Qt::AlignVCenter), codigo);
        const int anchoNombre =
            qMax(0, zona.width() - anchoCodigo - letra.horizontalAdvance(SeparacionCodigo));
        pintor->drawText(QRect(zona.left(), zona.top(), anchoNombre, zona.height()),
                         int(Qt::AlignLeft | Qt::AlignVCenter),
                         letra.elidedText(nombre, Qt::ElideRight, anchoNombre));
        pintor->restore();
    }
};

[[noreturn]] void sinObjeto()
{
    throw ErrorVB(91, QStringLiteral("Object variable or With block variable not set"));
}

// A row of the list: compared by the sort column's text without regard to case, as the classic
// list sorts.
class FilaLista : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &otra) const override
    {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(c).compare(otra.text(c), Qt::CaseInsensitive) < 0;
    }
};

// The character a typing key in the list adds to the search field: letters (upper case, as their
// key codes read), digits of either row of the keyboard, the numeric pad's signs, and the blank; a
// null character for any other key (function keys, the system keys), which types nothing.
QChar caracterDeTecla(const QKeyEvent *e)
{
    const int k = e->key();
    if (e->modifiers().testFlag(Qt::KeypadModifier)) {
        const QString t = e->text();
        return t.size() == 1 && t.at(0).isPrint() ? t.at(0) : QChar();
    }
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z) || k == Qt::Key_Space)
        return QChar(k);
    return QChar();
}

// A colour number of the classic form (blue, green, red from the high byte down).
QColor colorClasico(qint64 n)
{
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

bool esArticulosConPrecios(const QString &sql)
{
    return sql.contains(QLatin1String("V_MA_ARTICULOS"), Qt::CaseInsensitive) ||
           sql.contains(QLatin1String("STK_MA_ARTICULOS"), Qt::CaseInsensitive);
}

} // namespace

Lib_FrmCons3::Lib_FrmCons3(QWidget *padre)
    : QWidget(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Lib_FrmCons3"));
    setWindowTitle(QStringLiteral("Consulta..."));

    CmdNuevo = new QPushButton(QStringLiteral("N&uevo"), this);
    CmdNuevo->setObjectName(QStringLiteral("CmdNuevo"));
    setGeometria(CmdNuevo, 0, 0, AnchoBotonFranja, AltoFranja);

    Label1 = new QLabel(QStringLiteral("CONSULTA"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, QColor(255, 192, 128));
    Label1->setPalette(p);
    setGeometria(Label1, 2 * AnchoBotonFranja, 0, AnchoInicial - 2 * AnchoBotonFranja, AltoFranja);

    // Beside "N&uevo"; the title strip takes the rest of the row.
    CmdTodos = new QPushButton(QStringLiteral("&Marcar"), this);
    CmdTodos->setObjectName(QStringLiteral("CmdTodos"));
    setGeometria(CmdTodos, AnchoBotonFranja, 0, AnchoBotonFranja, AltoFranja);

    picFields = new QWidget(this);
    picFields->setObjectName(QStringLiteral("picFields"));
    setGeometria(picFields, 0, AltoFranja + 15, AnchoInicial, AltoInicial - AltoMarco);

    crearBusqueda(0)->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
    CmbSearch[0]->setProperty("DataField", QStringLiteral("IdArticulo"));

    ListView1 = new QTreeWidget(picFields);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers); // row texts are not edited
    ListView1->setColumnCount(0);
    ListView1->setFont(letraLista(ListView1->font()));
    m_dibujoOpciones = new DibujoOpciones(ListView1);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setMinimumSectionSize(0);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSortIndicatorShown(false);
    setGeometria(ListView1, 0, AltoBusqueda + 15, AnchoInicial, AltoInicial - 2 * AltoMarco);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int seccion) { ListView1_ColumnClick(seccion + 1); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
    connect(ListView1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { alinearBusquedas(); });

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(480);
    HScroll1->setPageStep(480);
    HScroll1->setRange(0, 0);
    setGeometria(HScroll1, 0, AltoInicial - AltoMarco - AltoBarra, AnchoInicial, AltoBarra);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometria(Frame1, 0, AltoInicial - AltoMarco, AnchoInicial, AltoMarco);
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), Frame1);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    setGeometria(CmdAceptar, 100, 120, AnchoBoton, AltoBoton);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), Frame1);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    setGeometria(CmdCancelar, (AnchoInicial - AnchoBoton) / 2, 120, AnchoBoton, AltoBoton);
    CmdNueva = new QPushButton(QStringLiteral("&Nueva Busqueda"), Frame1);
    CmdNueva->setObjectName(QStringLiteral("CmdNueva"));
    setGeometria(CmdNueva, AnchoInicial - AnchoBoton - 150, 120, AnchoBoton, AltoBoton);

    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });
    connect(CmdNuevo, &QPushButton::clicked, this, [this] { CmdNuevo_Click(); });
    connect(CmdTodos, &QPushButton::clicked, this, [this] { CmdTodos_Click(); });

    for (QWidget *w : {static_cast<QWidget *>(CmdNuevo), static_cast<QWidget *>(CmdTodos),
                       static_cast<QWidget *>(ListView1), static_cast<QWidget *>(HScroll1),
                       static_cast<QWidget *>(CmdAceptar), static_cast<QWidget *>(CmdCancelar),
                       static_cast<QWidget *>(CmdNueva)})
        vigilarTeclas(w);

    setWidth(AnchoInicial);
    setHeight(AltoInicial);
    Form_Resize();
}

Lib_FrmCons3::~Lib_FrmCons3() = default;

QComboBox *Lib_FrmCons3::crearBusqueda(int indice)
{
    auto *c = new QComboBox(picFields);
    c->setObjectName(QStringLiteral("CmbSearch"));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setProperty("Index", indice);
    ToziJix2::FijaIndiceDeControl(c, indice);
    setGeometria(c, 0, 0, 1500, AltoBusqueda);
    QPalette p = c->lineEdit()->palette();
    p.setColor(QPalette::Base, Qt::white);
    c->lineEdit()->setPalette(p);
    connect(c, &QComboBox::editTextChanged, this, [this, indice] { CmbSearch_Change(indice); });
    connect(c, &QComboBox::activated, this, [this, indice] { CmbSearch_Change(indice); });
    vigilarTeclas(c);
    vigilarTeclas(c->lineEdit());
    CmbSearch << c;
    return c;
}

void Lib_FrmCons3::vigilarTeclas(QWidget *control)
{
    control->installEventFilter(this);
}

// ---- The lookup class's side -------------------------------------------------------------------

void Lib_FrmCons3::cargarSiHaceFalta()
{
    if (!m_cargada)
        Form_Load();
}

void Lib_FrmCons3::DesmarcarTodos()
{
    cargarSiHaceFalta();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *f = ListView1->topLevelItem(i);
        if (f->data(0, Qt::CheckStateRole).isValid())
            f->setCheckState(0, Qt::Unchecked);
    }
}

void Lib_FrmCons3::MostrarModal()
{
    cargarSiHaceFalta();
    // A list that could not be read was told at the load: an empty window offers nothing to choose.
    if (m_lecturaFallida)
        return;
    Dialogos::MostrarModal(this);
}

void Lib_FrmCons3::Descargar()
{
    if (!m_cargada)
        return;
    Form_Unload();
    m_cargada = false;
}

// ---- Loading -----------------------------------------------------------------------------------

void Lib_FrmCons3::Form_Load()
{
    m_cargada = true;
    ModGlobal::Trampa t(QStringLiteral("FORM_LOAD"));
    t.paso([&] { m_articulos = sql.contains(QLatin1String("articulos"), Qt::CaseInsensitive); });
    t.paso([&] {
        Valores = nuevaColeccion();
        Cantidades = nuevaColeccion();
        ListView1->clear();
        ListView1->setFont(letraLista(ListView1->font()));
    });
    if (t.abandonada())
        return;
    if (sql.trimmed().isEmpty()) {
        // The list pickers fill the list themselves.
        t.paso([&] { ToziJix2::PreparaFormulario(this, false); });
        return;
    }
    t.paso([&] { sql += u' '; });
    t.paso([&] {
        // The table: the word after the first "from", up to the next blank.
        const qsizetype desde = sql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
        if (desde < 0) {
            m_tabla.clear();
            return;
        }
        const qsizetype blanco = sql.indexOf(u' ', desde + 5);
        m_tabla = (blanco < 0 ? sql.mid(desde + 4) : sql.mid(desde + 4, blanco - (desde + 4))).trimmed();
    });
    t.paso([&] {
        if (m_primeraConsulta.isEmpty()) {
            m_primeraConsulta = sql;
            m_parametrosPrimera = Parametros;
        }
        m_consultaBase = sql;
    });
    t.paso([&] {
        QString texto = sql;
        if (Parametros.isEmpty())
            gDB_Dll().AbrirRecordset(texto, m_rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly,
                                     -1, true);
        else
            gDB_Dll().AbrirRecordsetConParametros(texto, m_rs, Parametros);
    });
    m_lecturaFallida = m_rs.State() != ADODB::adStateOpen;
    if (m_lecturaFallida) {
        // The data layer showed and logged the database's own words; the operator is told what it
        // means for this lookup and what to do.
        Dialogos::MsgBox(QStringLiteral("La lista de esta consulta no se pudo leer de la base de datos, y no "
                                        "hay nada para elegir. Cierre el programa y vuelva a iniciarlo para "
                                        "que actualice la base; si el problema sigue, avise al responsable "
                                        "del sistema (el detalle quedó en el registro de errores)."),
                         vbExclamation, QStringLiteral("Consulta"));
        return;
    }
    t.paso([&] { m_casillas = CheckBoxes; });
    t.paso([&] { Encolumnar(); });
    t.paso([&] { Leer(1, 0); });
    t.paso([&] {
        m_ordenada = OrdenarPorLwv;
        aplicarOrden();
    });
    t.paso([&] {
        if (!FiltroInicial.trimmed().isEmpty())
            CmbSearch[0]->setEditText(FiltroInicial);
    });
    t.paso([&] { gDB_Dll().CierraRecordset(m_rs); });
    t.paso([&] {
        LeerAnchos();
        CalcularAncho();
    });
    t.paso([&] { ToziJix2::PreparaFormulario(this, false); });
    if (m_rs.State() != ADODB::adStateClosed)
        gDB_Dll().CierraRecordset(m_rs);
}

void Lib_FrmCons3::quitarColumnas()
{
    ListView1->clear();
    ListView1->setColumnCount(0);
    ListView1->header()->setSectionResizeMode(QHeaderView::Interactive);
    ListView1->setItemDelegateForColumn(0, nullptr);
    m_anchos.clear();
}

void Lib_FrmCons3::agregarColumna(const QString &caption, double anchoTwips)
{
    const int i = ListView1->columnCount();
    ListView1->setColumnCount(i + 1);
    ListView1->headerItem()->setText(i, caption);
    m_anchos << anchoTwips;
    ListView1->header()->resizeSection(i, Controles::aPixeles(anchoTwips));
}

double Lib_FrmCons3::AnchoLetras(double letras) const
{
    const int n = int(std::nearbyint(letras));
    return Controles::aTwips(QFontMetrics(ListView1->font()).horizontalAdvance(QString(qMax(0, n), u'X')) +
                             margenesCelda(ListView1));
}

void Lib_FrmCons3::Encolumnar()
{
    try {
        quitarColumnas();
        const bool articulos = esArticulosConPrecios(sql);
        const bool arroba10 = ValoresDefault.compare(QLatin1String("@10"), Qt::CaseInsensitive) == 0;
        QComboBox *anterior = CmbSearch[0];
        for (int b = 0; b < m_rs.FieldCount(); ++b) {
            ADODB::Field campo = m_rs.Fields(b);
            double w = double(campo.DefinedSize());
            if (campo.Type() == ADODB::adCurrency || campo.Type() == ADODB::adNumeric)
                w = AnchoImporteLetras;
            else if (w <= 0)
                w = AnchoMaximoLetras; // an expression the engine gives no size: as wide as the widest
            if (b > 0) {
                QComboBox *c = b < CmbSearch.size() ? CmbSearch[b] : crearBusqueda(b);
                setTabOrder(anterior, c);
                anterior = c;
            }
            CmbSearch[b]->setProperty("DataField", campo.Name());
            CmbSearch[b]->setVisible(true);
            if (w >= AnchoMaximoLetras)
                w = AnchoMaximoLetras;
            QString caption = nombreComoEnLaConsulta(sql, campo.Name());
            if (articulos) {
                for (int n = 1; n <= 8; ++n) {
                    if (caption.compare(QStringLiteral("PRECIO%1").arg(n), Qt::CaseInsensitive) == 0) {
                        caption = Ajustes::leer(QStringLiteral("NOM_PCLASE%1").arg(n),
                                                QStringLiteral("DATOS"), QStringLiteral(" "));
                        break;
                    }
                }
            } else if (arroba10) {
                w += EnsancheArroba10;
            }
            // Never narrower than its title.
            const QFontMetrics titulo(ListView1->header()->font());
            const double anchoTitulo =
                Controles::aTwips(titulo.horizontalAdvance(caption) + 2 * margenesCelda(ListView1));
            agregarColumna(caption, qMax(AnchoLetras(w), anchoTitulo));
        }
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description);
    }
}

void Lib_FrmCons3::Leer(long /*Cdesde*/, long /*Cuantas*/)
{
    ModGlobal::Trampa t(QStringLiteral("FORM_LOAD"));
    // A query that could not be opened has no rows.
    if (m_rs.State() == ADODB::adStateClosed || (m_rs.Bof() && m_rs.Eof()))
        return;
    const int iPunto = m_rs.indiceCampo(QStringLiteral("PUNTOPEDIDO"));
    const int iStock = m_rs.indiceCampo(QStringLiteral("Stock"));
    const int iDevuelto = CampoDevuelto.isEmpty() ? -1 : m_rs.indiceCampo(CampoDevuelto);
    const bool colores = MuestraStock.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    const auto texto = [&](int i) { return ToziJix2::ValorNoNulo(m_rs.Fields(i).Value()).textoNoNulo(); };
    while (!t.abandonada() && !m_rs.Eof()) {
        t.paso([&] {
            Valor color;
            if (m_articulos && iPunto >= 0 && iStock >= 0) {
                const Moneda p = ToziJix2::TextoAImporte(texto(iPunto));
                const Moneda s = ToziJix2::TextoAImporte(texto(iStock));
                const Moneda cero;
                if (p == cero && s > cero)
                    color = StkNivel1;
                else if (p > cero && s > p)
                    color = StkNivel2;
                else if (p > cero && s < p)
                    color = StkNivel3;
                else
                    color = StkNivel4;
            }
            auto *fila = new FilaLista(ListView1);
            fila->setText(0, texto(0).trimmed());
            for (int n = 1; n < m_rs.FieldCount(); ++n)
                fila->setText(n, texto(n));
            if (m_casillas) {
                bool marcada = false;
                if (iDevuelto >= 0) {
                    const QString v = texto(iDevuelto).trimmed();
                    marcada = !ValoresDefault.isEmpty() && ValoresDefault.contains(v, Qt::CaseInsensitive);
                }
                fila->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
            }
            if (colores && m_articulos && !color.textoNoNulo().trimmed().isEmpty()) {
                const QColor c = colorClasico(ToziJix2::TextoAEntero(color.textoNoNulo()));
                for (int n = 0; n < ListView1->columnCount(); ++n)
                    fila->setForeground(n, c);
            }
        });
        m_rs.MoveNext();
    }
}

// ---- Finding as the operator types -------------------------------------------------------------

long Lib_FrmCons3::Busqueda(int Clave, const QString &QueValor) const
{
    const QString buscado = QueValor.trimmed();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        if (ListView1->topLevelItem(i)->text(Clave).trimmed().startsWith(buscado, Qt::CaseInsensitive))
            return i + 1;
    }
    return 0;
}

int Lib_FrmCons3::IndiceColumna(const QString &Caption) const
{
    const QString buscado = Caption.trimmed();
    for (int i = 0; i < ListView1->columnCount(); ++i) {
        if (ListView1->headerItem()->text(i).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

void Lib_FrmCons3::seleccionar(QTreeWidgetItem *fila)
{
    ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    ListView1->scrollToItem(fila);
}

QTreeWidgetItem *Lib_FrmCons3::FilaSeleccionada() const
{
    QTreeWidgetItem *f = ListView1->currentItem();
    if (f && f->isSelected())
        return f;
    const auto elegidas = ListView1->selectedItems();
    return elegidas.isEmpty() ? nullptr : elegidas.first();
}

void Lib_FrmCons3::CmbSearch_Change(int Index)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_Change"));
    t.paso([&] {
        const long n = Busqueda(Index, CmbSearch[Index]->currentText().trimmed());
        if (n > 0)
            seleccionar(ListView1->topLevelItem(int(n - 1)));
    });
}

void Lib_FrmCons3::CmbSearch_GotFocus(int Index)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_GotFocus"));
    t.paso([&] {
        m_busquedaActiva = Index;
        QPalette p = CmbSearch[Index]->lineEdit()->palette();
        p.setColor(QPalette::Base, Qt::cyan);
        CmbSearch[Index]->lineEdit()->setPalette(p);
    });
}

void Lib_FrmCons3::CmbSearch_LostFocus(int Index)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_LostFocus"));
    t.paso([&] {
        QPalette p = CmbSearch[Index]->lineEdit()->palette();
        p.setColor(QPalette::Base, Qt::white);
        CmbSearch[Index]->lineEdit()->setPalette(p);
    });
}

// ---- Keys --------------------------------------------------------------------------------------

bool Lib_FrmCons3::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only focus changes and keys concern the window; every other event goes on untouched.
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const int indice = [&] {
        for (int i = 0; i < CmbSearch.size(); ++i) {
            if (objeto == CmbSearch[i] || objeto == CmbSearch[i]->lineEdit())
                return i;
        }
        return -1;
    }();
    if (evento->type() == QEvent::FocusIn && indice >= 0 && objeto == CmbSearch[indice]) {
        CmbSearch_GotFocus(indice);
    } else if (evento->type() == QEvent::FocusOut && indice >= 0 && objeto == CmbSearch[indice]) {
        CmbSearch_LostFocus(indice);
    } else if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (Form_KeyDown(k->key(), k->modifiers()))
            return true;
        if (indice >= 0)
            return CmbSearch_KeyDown(indice, k->key(), k->modifiers());
        if (objeto == ListView1)
            return ListView1_KeyDown(k->key(), k->modifiers(), caracterDeTecla(k));
    }
    return QWidget::eventFilter(objeto, evento);
}

bool Lib_FrmCons3::Form_KeyDown(int tecla, Qt::KeyboardModifiers)
{
    if (tecla == Qt::Key_F12 && m_articulos) {
        InformarFaltante();
        return true;
    }
    return VentanasConsultaComun::teclaDeBotones(
        this, CmdAceptar, tecla, [this] { CmdAceptar_Click(); }, [this] { CmdCancelar_Click(); });
}

bool Lib_FrmCons3::CmbSearch_KeyDown(int Index, int tecla, Qt::KeyboardModifiers modificadores)
{
    if (tecla == Qt::Key_F5) {
        NarrowSearch(Index);
        return true;
    }
    const bool sinMayusculas = !modificadores.testFlag(Qt::ShiftModifier);
    if (sinMayusculas && (tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_PageDown ||
                          tecla == Qt::Key_PageUp)) {
        auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_KeyDown"));
        t.paso([&] {
            // The list takes the focus on its chosen row; with none chosen yet (nothing typed), on
            // its first, so that Enter takes the row the operator sees highlighted.
            if (!FilaSeleccionada() && ListView1->topLevelItemCount() > 0) {
                ListView1->setCurrentItem(ListView1->topLevelItem(0));
                ListView1->topLevelItem(0)->setSelected(true);
            }
            ListView1->setFocus();
        });
        return true;
    }
    return false;
}

bool Lib_FrmCons3::ListView1_KeyDown(int tecla, Qt::KeyboardModifiers modificadores, QChar caracter)
{
    const bool mayusculas = modificadores.testFlag(Qt::ShiftModifier);
    bool consumida = false;
    ModGlobal::Trampa t(QStringLiteral("ListView1_KeyDown"));
    t.paso([&] {
        if (tecla == Qt::Key_Space && CheckBoxes)
            return; // the list toggles the row's mark
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            consumida = true;
            CmdAceptar_Click();
        } else if (tecla == Qt::Key_Insert && UsaCantidades) {
            consumida = true;
            if (mayusculas)
                pedirCantidad();
            else
                sumarCantidad(1);
        } else if (tecla == Qt::Key_Delete && !mayusculas && UsaCantidades) {
            consumida = true;
            sumarCantidad(-1);
        } else if (tecla == Qt::Key_Backspace) {
            // Back to the search field, one character less.
            consumida = true;
            QComboBox *c = CmbSearch.value(m_busquedaActiva);
            if (!c)
                sinObjeto();
            QString texto = c->currentText();
            texto.chop(1);
            c->setEditText(texto);
            c->setFocus();
        } else if (!caracter.isNull()) {
            consumida = true;
            QComboBox *c = CmbSearch.value(m_busquedaActiva);
            if (!c)
                sinObjeto();
            c->setEditText(c->currentText() + caracter);
            c->setFocus();
        }
    });
    return consumida;
}

QString Lib_FrmCons3::celda(QTreeWidgetItem *fila, int columna) const
{
    if (!fila)
        sinObjeto();
    if (columna < 1 || columna > ListView1->columnCount())
        throw ErrorVB(380, QStringLiteral("Invalid property value"));
    return fila->text(columna - 1);
}

void Lib_FrmCons3::sumarCantidad(double incremento)
{
    QTreeWidgetItem *fila = FilaSeleccionada();
    const int columna = IndiceColumna(Cantidad);
    const double valor = Valor::Val(celda(fila, columna)) + incremento;
    if (incremento < 0 && !(valor > 0)) {
        if (m_casillas)
            fila->setCheckState(0, Qt::Unchecked);
        fila->setText(columna - 1, QStringLiteral("0.00"));
        return;
    }
    fila->setText(columna - 1, QString::number(valor, 'f', 1));
    if (m_casillas)
        fila->setCheckState(0, Qt::Checked);
}

void Lib_FrmCons3::pedirCantidad()
{
    QTreeWidgetItem *fila = FilaSeleccionada();
    const int columna = IndiceColumna(Cantidad);
    const QString actual = celda(fila, columna);
    const QString respuesta = Dialogos::InputBox(QStringLiteral("Ingrese la Cantidad del Articulo..."),
                                                 QStringLiteral("Carga de Datos"), actual);
    // What the operator typed, with "," or "." as decimal point; no number reads 0.
    fila->setText(columna - 1, QString::number(ToziJix2::TextoANumero(respuesta), 'f', 2));
    if (m_casillas)
        fila->setCheckState(0, Qt::Checked);
}

// ---- OK and Cancel -----------------------------------------------------------------------------

void Lib_FrmCons3::CmdAceptar_Click()
{
    ModGlobal::Trampa t(QStringLiteral("CmdAceptar_Click"));
    // The value of a row in the column of that caption; a caption no column carries gives an empty
    // text (never the value taken before it).
    const auto valorDe = [&](QTreeWidgetItem *fila, const QString &caption) -> QString {
        const int c = IndiceColumna(caption);
        return c > 0 ? fila->text(c - 1) : QString();
    };
    t.paso([&] {
        if (!Valores)
            Valores = nuevaColeccion();
        if (CheckBoxes) {
            if (CampoDevuelto.isEmpty())
                CampoDevuelto = ListView1->headerItem()->text(0);
            for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
                QTreeWidgetItem *f = ListView1->topLevelItem(i);
                if (f->checkState(0) == Qt::Checked) {
                    Valores->append(valorDe(f, CampoDevuelto));
                    // With quantities, each checked row's quantity at the same place in Cantidades.
                    if (UsaCantidades && Cantidades)
                        Cantidades->append(valorDe(f, Cantidad));
                }
            }
            return;
        }
        QTreeWidgetItem *f = FilaSeleccionada();
        if (!f)
            return;
        QString ultimo;
        if (CmpsDevueltos) {
            for (const Valor &c : std::as_const(*CmpsDevueltos)) {
                ultimo = valorDe(f, c.textoNoNulo());
                Valores->append(ultimo);
            }
        }
        if (!CampoDevuelto.trimmed().isEmpty())
            ultimo = valorDe(f, CampoDevuelto);
        ValorDevuelto = ultimo;
    });
    t.paso([&] { hide(); });
}

void Lib_FrmCons3::CmdCancelar_Click()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmdCancelar_Click"));
    t.paso([&] { ValorDevuelto = QString(); });
    t.paso([&] { CmpsDevueltos.reset(); });
    t.paso([&] { Valores.reset(); });
    t.paso([&] { hide(); });
}

void Lib_FrmCons3::closeEvent(QCloseEvent *evento)
{
    // Closing the window is a cancel: the lookup class still reads the results and unloads it.
    if (isVisible())
        CmdCancelar_Click();
    evento->accept();
}

// ---- Unloading ---------------------------------------------------------------------------------

void Lib_FrmCons3::Form_Unload()
{
    ModGlobal::Trampa t(QStringLiteral("Form_Unload"), [](const ErrorVB &e, const std::optional<QString> &) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso al Operador"));
        return vbAbort;
    });
    t.paso([&] { GrabarAnchos(); });
    t.paso([&] { ListView1->clear(); });
}

// ---- The list pickers' preparation -------------------------------------------------------------

void Lib_FrmCons3::PrepararOpciones(const QString &Titulo, bool Casillas)
{
    cargarSiHaceFalta();
    setWindowTitle(Titulo);
    CmdNueva->hide();
    OrdenarPorLwv = true;
    sql.clear();
    gConnString.clear();
    CampoDevuelto = Titulo;
    CheckBoxes = Casillas;
    m_casillas = Casillas;
    GeometriaTwips::setWidth(CmbSearch[0], GeometriaTwips::Width(ListView1));
    quitarColumnas();
    agregarColumna(Titulo, GeometriaTwips::Width(ListView1));
    // The single column fills the list, so that nothing scrolls sideways; an option's code is drawn
    // against the column's right edge.
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView1->setItemDelegateForColumn(0, m_dibujoOpciones);
}

void Lib_FrmCons3::AgregarOpcion(const QString &texto, bool marcada)
{
    auto *fila = new FilaLista(ListView1);
    fila->setText(0, texto);
    if (m_casillas)
        fila->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
}
