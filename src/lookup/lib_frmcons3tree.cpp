// The tree lookup window: loading, the families and the automatic tree, finding a node as the
// operator types, F5, checking a branch, OK and Cancel.
#include "lookup/lib_frmcons3tree.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "lookup/geometria_twips.h"
#include "lookup/ventanas_consulta_comun.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/controles.h"
#include "util/errores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

using GeometriaTwips::setGeometria;

// Sizes in twips, turned into pixels only when a control is placed. The button strip takes the
// lowest 600 of the 6600, so it starts at 6000.
constexpr double AnchoVentana = 6000;
constexpr double AltoVentana = 6600;
constexpr double AltoBusquedaArbol = 315;
constexpr double AltoMarcoArbol = 600;

// Levels below a checked node that follow its check mark.
constexpr int NivelesRama = 6;

// The families query: each family with its parent, the greatest family code that sorts before its
// own and is shorter once trimmed.
const QString ConsultaFamilias =
    QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, ") +
    QStringLiteral("(SELECT     TOP 1 idfamilia FROM @Admin_v_ta_familias a  ") +
    QStringLiteral(" Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < "
                   "Len(LTrim(RTrim(b.IdFamilia)))) ") +
    QStringLiteral(" ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' "
                   "ORDER BY IdFamilia");

using VentanasConsultaComun::igual;

} // namespace

// Builds and wires the controls but runs no query; the tree stays empty until MostrarModal or a
// direct call loads it, so sql and the other inputs can be set after construction.
Lib_FrmCons3Tree::Lib_FrmCons3Tree(QWidget *padre)
    : QWidget(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Lib_FrmCons3Tree"));
    setWindowTitle(QStringLiteral("Consulta..."));
    resize(Controles::aPixeles(AnchoVentana), Controles::aPixeles(AltoVentana));

    picFields = new QWidget(this);
    picFields->setObjectName(QStringLiteral("picFields"));
    // 6600 - 600 - 120 gives a height of 5880, which leaves a gap of 120 above the button strip at
    // 6000.
    setGeometria(picFields, 0, 0, AnchoVentana, AltoVentana - AltoMarcoArbol - 120);

    auto *c = new QComboBox(picFields);
    c->setObjectName(QStringLiteral("CmbSearch"));
    c->setEditable(true);
    // Without this, Enter in the field would add the typed text to the drop-down list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
    c->setProperty("DataField", QStringLiteral("Descripcion"));
    ToziJix2::FijaIndiceDeControl(c, 0);
    setGeometria(c, 60, 60, AnchoVentana - 120, AltoBusquedaArbol);
    // Typing and picking an entry both lead to the same search. The lambdas drop the signals' own
    // arguments, because CmbSearch_Change takes the position in CmbSearch, which is 0 here.
    connect(c, &QComboBox::editTextChanged, this, [this] { CmbSearch_Change(0); });
    connect(c, &QComboBox::activated, this, [this] { CmbSearch_Change(0); });
    CmbSearch << c;

    TreeV = new QTreeWidget(picFields);
    TreeV->setObjectName(QStringLiteral("TreeV"));
    TreeV->setHeaderHidden(true);
    TreeV->setColumnCount(1);
    TreeV->setRootIsDecorated(true); // lines at the root, plus and minus signs
    TreeV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeV->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree starts at 315 + 120 = 435 and is 6600 - 600 - 315 - 360 = 5325 high, so it ends at
    // 5760, inside the 5880 of picFields.
    setGeometria(TreeV, 60, AltoBusquedaArbol + 120, AnchoVentana - 120,
                 AltoVentana - AltoMarcoArbol - AltoBusquedaArbol - 360);
    connect(TreeV, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });
    // Qt emits itemChanged for changes made by code too, such as setText and setCheckState.
    // m_marcando is raised during those, so that only the operator's own tick spreads to the
    // branch.
    connect(TreeV, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *nodo, int columna) {
        if (!m_marcando && columna == 0)
            TreeV_NodeCheck(nodo);
    });

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometria(Frame1, 0, AltoVentana - AltoMarcoArbol, AnchoVentana, AltoMarcoArbol);
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), Frame1);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    setGeometria(CmdAceptar, 100, 120, 1455, 375);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), Frame1);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    setGeometria(CmdCancelar, (AnchoVentana - 1455) / 2, 120, 1455, 375);
    CmdNueva = new QPushButton(QStringLiteral("&Nueva Busqueda"), Frame1);
    CmdNueva->setObjectName(QStringLiteral("CmdNueva"));
    setGeometria(CmdNueva, AnchoVentana - 1815 - 150, 120, 1815, 375);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });

    // The line edit inside the combo box is watched as well as the combo box, since typed keys
    // reach it first. It exists only because setEditable(true) was called above.
    for (QWidget *w : {static_cast<QWidget *>(c), static_cast<QWidget *>(c->lineEdit()),
                       static_cast<QWidget *>(TreeV), static_cast<QWidget *>(CmdAceptar),
                       static_cast<QWidget *>(CmdCancelar), static_cast<QWidget *>(CmdNueva)})
        w->installEventFilter(this);
}

Lib_FrmCons3Tree::~Lib_FrmCons3Tree() = default;

// Loads only when nothing is loaded. A window hidden by OK or Cancel keeps its tree and is shown
// again as it was, until Descargar releases it.
void Lib_FrmCons3Tree::MostrarModal()
{
    if (!m_cargada)
        Form_Load();
    // Centred on the screen.
    if (const QScreen *pantalla = screen())
        move(pantalla->availableGeometry().center() - rect().center());
    Dialogos::MostrarModal(this);
}

// Does nothing unless a load came before, so repeated calls are harmless. Clearing the flag makes
// the next MostrarModal run the query again.
void Lib_FrmCons3Tree::Descargar()
{
    if (!m_cargada)
        return;
    Form_Unload();
    m_cargada = false;
}

// ---- Nodes -------------------------------------------------------------------------------------

QString Lib_FrmCons3Tree::Clave(const QTreeWidgetItem *nodo) const
{
    // The key comes from the map and not from the node's text, which also holds the description. A
    // node that is not in the map gives an empty string.
    return m_claveDe.value(nodo);
}

// Clearing the tree deletes its nodes, so the list and the three maps would be left with dangling
// pointers; all five must be emptied together. Callers raise m_marcando around this call.
void Lib_FrmCons3Tree::vaciar()
{
    TreeV->clear();
    m_nodos.clear();
    m_claves.clear();
    m_clavesSinCaso.clear();
    m_claveDe.clear();
}

// Adds a node and enters it in the list and all three maps, which must stay in step. A null padre
// makes a top-level node, which is meant for the root alone.
QTreeWidgetItem *Lib_FrmCons3Tree::agregarNodo(QTreeWidgetItem *padre, const QString &clave,
                                               const QString &texto)
{
    // Tested before the node is created, so a refused key leaves nothing to undo. The comparison
    // is case-sensitive, and a row with an empty code is refused as well, because its key "A" is
    // already the root's.
    if (m_claves.contains(clave))
        throw ErrorVB(35602, QStringLiteral("Key is not unique in collection"));
    auto *nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(TreeV);
    nodo->setText(0, texto);
    // A node shows a check box only once it has a check state, so without CheckBoxes none is set.
    if (CheckBoxes) {
        // The codes given as defaults start ticked.
        bool marcado = false;
        // With defaults "01, 02", key "A02" gives code "02" and starts ticked. The root's code is
        // empty, so it never does. A default ticks its own node and not the branch, since
        // m_marcando is up while the tree is built.
        const QString codigo = clave.mid(1).trimmed();
        if (!codigo.isEmpty())
            for (const QString &d : ValoresDefault.split(u','))
                marcado = marcado || d.trimmed().compare(codigo, Qt::CaseInsensitive) == 0;
        nodo->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
    m_nodos << nodo;
    m_claves.insert(clave, nodo);
    // Keeps the first node when keys differ only in case: after "Aab" and then "AAB", the entry
    // "AAB" still points to the node of "Aab".
    m_clavesSinCaso.insert(clave.toUpper(), m_clavesSinCaso.value(clave.toUpper(), nodo));
    m_claveDe.insert(nodo, clave);
    return nodo;
}

QTreeWidgetItem *Lib_FrmCons3Tree::agregarRaiz()
{
    QTreeWidgetItem *raiz = agregarNodo(nullptr, QStringLiteral("A"), QStringLiteral("Consulta..."));
    raiz->setExpanded(true);
    return raiz;
}

// Works in three stages: empty the tree and add the root, read all the rows, then add the nodes in
// row order. padreDe looks only among nodes already added, so the query must return a parent
// before its children. m_marcando stays up throughout.
void Lib_FrmCons3Tree::armar(
    const QString &rutina, const QString &consulta,
    const std::function<QTreeWidgetItem *(const QString &, const QList<Valor> &)> &padreDe)
{
    m_marcando = true;
    ModGlobal::Trampa t(rutina);
    QList<QList<Valor>> filas;
    t.paso([&] {
        vaciar();
        agregarRaiz();
    });
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        QString texto = consulta;
        // A narrowed query has markers and needs its values; it is recognised by comparing the
        // whole text. Once sql holds another statement, the stored values are no longer used.
        if (consulta == m_consultaAcotada)
            db.AbrirRecordsetConParametros(texto, rs, m_valoresAcotada, &db.gCnn());
        else
            db.AbrirRecordset(texto, rs, &db.gCnn(), ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1,
                              true);
        // A recordset that stayed closed has no rows to read, so the tree keeps just its root.
        if (rs.State() == ADODB::adStateClosed)
            return;
        // Every row at once.
        for (; !rs.Eof(); rs.MoveNext()) {
            QList<Valor> fila;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fila << rs.Fields(i).Value();
            filas << fila;
        }
        // Closed before the first node is added: the nodes are built from the copied rows.
        db.CierraRecordset(rs);
    });
    for (const QList<Valor> &fila : std::as_const(filas)) {
        if (t.abandonada())
            break;
        // Each row is a step of its own, so the trap deals with an error in one row separately,
        // and abandonada() decides whether the loop goes on.
        t.paso([&] {
            const QString codigo = fila.value(0).textoNoNulo();
            const QString clave = QStringLiteral("A") + codigo;
            // A missing parent has to be an error here, because agregarNodo would take a null
            // padre as a request for a top-level node.
            QTreeWidgetItem *padre = padreDe(clave, fila);
            if (!padre)
                throw ErrorVB(35601, QStringLiteral("Element not found"));
            agregarNodo(padre, clave, codigo + QStringLiteral(" - ") + fila.value(1).textoNoNulo());
        });
    }
    m_marcando = false;
}

// The query's third column names the parent. With 01, 0101 and 0102, the parent of 0102 is 01:
// 0101 also sorts before it but is not shorter. Ordering by IdFamilia brings 01 in before both.
void Lib_FrmCons3Tree::ArmarTreeVFamilias()
{
    sql = ConsultaFamilias;
    armar(QStringLiteral("ArmarTreeVFamilias"), sql, [this](const QString &, const QList<Valor> &fila) {
        const Valor relativo = fila.value(2);
        // A family with no shorter code before it has no parent in the query and goes under the
        // root.
        if (relativo.esNull() || relativo.esEmpty())
            return m_claves.value(QStringLiteral("A"));
        // A parent whose key is not in the tree gives null, which armar turns into the error for
        // that row.
        return m_claves.value(QStringLiteral("A") + relativo.textoNoNulo());
    });
}

// For key "A1.1.02" it tries "A1.1.02", "A1.1.0", "A1.1." and then "A1.1", and stops at the first
// one present. If "A1.1" comes later in the query, the node goes under "A1" or the root instead,
// and it is not moved afterwards.
void Lib_FrmCons3Tree::ArmarTreeVAutomatico()
{
    armar(QStringLiteral("ArmarTreeVAutomatico"), sql, [this](const QString &clave, const QList<Valor> &) {
        // The longest key already in the tree that the new key begins with; the root always does.
        const QString mayusculas = clave.toUpper();
        // The full length is tried too, so a code differing only in case from an earlier one
        // becomes its child, while an exact repeat is then refused by agregarNodo.
        for (qsizetype largo = mayusculas.size(); largo >= 1; --largo) {
            if (QTreeWidgetItem *n = m_clavesSinCaso.value(mayusculas.left(largo)))
                return n;
        }
        // Reached only when the root is missing. The cast gives both returns the same type, which
        // the lambda's deduced return type requires.
        return static_cast<QTreeWidgetItem *>(nullptr);
    });
}

// ---- Loading and unloading ---------------------------------------------------------------------

void Lib_FrmCons3Tree::Form_Load()
{
    // Set before the work starts, so that Descargar also releases a load that failed halfway.
    m_cargada = true;
    // Form_Load runs again after F5 and after a new search. Filling this only while it is empty
    // keeps the opening query, not a narrowed one, for CmdNueva_Click.
    if (m_primeraConsulta.isEmpty())
        m_primeraConsulta = sql;
    ModGlobal::Trampa t(QStringLiteral("FORM_LOAD"));
    t.paso([&] { Valores = nuevaColeccion(); });
    t.paso([&] {
        m_marcando = true;
        vaciar();
        m_marcando = false;
    });
    t.paso([&] {
        // The fixed families query contains this name too, so a reload after ArmarTreeVFamilias
        // has set sql takes the same branch.
        if (sql.contains(QLatin1String("v_ta_familias"), Qt::CaseInsensitive))
            ArmarTreeVFamilias();
        else
            ArmarTreeVAutomatico();
    });
    t.paso([&] { ToziJix2::PreparaFormulario(this, false); });
}

// Node pointers obtained from Nodos() or Nodo() are invalid after this, since the nodes are
// deleted.
void Lib_FrmCons3Tree::Form_Unload()
{
    ModGlobal::Trampa t(QStringLiteral("Form_Unload"), [](const ErrorVB &e, const std::optional<QString> &) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso al Operador"));
        return vbAbort;
    });
    t.paso([&] {
        m_marcando = true;
        vaciar();
        m_marcando = false;
    });
}

// ---- Finding, narrowing ------------------------------------------------------------------------

void Lib_FrmCons3Tree::CmbSearch_Change(int Index)
{
    // Selects the first node, in the order added, whose code or description begins with the typed
    // text, ignoring case. An empty field matches the first node, the root.
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_Change"));
    t.paso([&] {
        const QString buscado = CmbSearch.at(Index)->currentText();
        for (QTreeWidgetItem *nodo : std::as_const(m_nodos)) {
            const QString texto = nodo->text(0);
            // The text is split at its first dash: "01 - Bebidas" gives "01" and "Bebidas". The
            // root's text has no dash, so it counts wholly as a description.
            const qsizetype guion = texto.indexOf(u'-');
            const QString codigo = guion < 0 ? QString() : texto.left(guion).trimmed();
            const QString descripcion = (guion < 0 ? texto : texto.mid(guion + 1)).trimmed();
            if (codigo.startsWith(buscado, Qt::CaseInsensitive) ||
                descripcion.startsWith(buscado, Qt::CaseInsensitive)) {
                // The match must become the current item, not just a selected one, because
                // CmdAceptar_Click reads currentItem().
                TreeV->setCurrentItem(nodo);
                nodo->setSelected(true);
                TreeV->scrollToItem(nodo);
                return;
            }
        }
    });
}

// Puts one more condition on Descripcion between the statement's base and its tail, then reloads.
// Each F5 starts from the current sql, so successive searches add up until CmdNueva_Click restores
// the opening query.
void Lib_FrmCons3Tree::NarrowSearch(int Index)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_KeyDown"));
    QString cola;
    QString base = sql;
    QString enlace;
    QString nueva;
    QList<Valor> valores;
    QComboBox *campo = CmbSearch.at(Index);
    t.paso([&] { campo->setProperty("DataField", QStringLiteral("Descripcion")); });
    // The statement's own clauses, read from its tokens: the operator's text of earlier narrowings
    // lies inside literals and never counts as a clause. A statement that cannot be read that way is
    // not narrowed.
    if (!t.paso([&] {
            VentanasConsultaComun::separarCola(sql, base, cola, false);
            enlace = VentanasConsultaComun::enlaceCondicion(sql);
        }))
        return;
    t.paso([&] {
        // The operator's text is a value bound to the condition's marker, found as typed, after the
        // values of the earlier narrowings.
        nueva = base + enlace + QStringLiteral("Descripcion like ?") + DB_Dll::EscapeLike + u' ' + cola;
        // Earlier values are carried over only if sql is still the statement they belong to.
        valores = sql == m_consultaAcotada ? m_valoresAcotada : QList<Valor>();
        // The new value goes after those of the markers in base and before those of the tail. With
        // one earlier search, base has one marker, so the second value is inserted at 1. qMin
        // keeps the position within the list, as QList::insert requires.
        valores.insert(qMin(qsizetype(SqlDialecto::marcadores(base).size()), valores.size()),
                       Condicion::Ligado(Valor(u'%' + DB_Dll::TextoParaLike(campo->currentText()) + u'%')));
    });
    if (nueva.isEmpty())
        return;
    // The field is cleared only now because its text was needed for the value above. The narrowed
    // statement and its values must be stored before Form_Load, where armar compares them with sql
    // to choose how to open it.
    t.paso([&] {
        campo->setEditText(QString());
        sql = nueva;
        m_consultaAcotada = nueva;
        m_valoresAcotada = valores;
        Form_Load();
    });
}

// ---- Checking a branch -------------------------------------------------------------------------

void Lib_FrmCons3Tree::TreeV_NodeCheck(QTreeWidgetItem *nodo)
{
    // Without the flag, each setCheckState below would emit itemChanged and start this method
    // again for every child.
    m_marcando = true;
    // A named std::function, so that the lambda can call itself. Each child copies its parent's
    // state, already set by then. Level 1 is the node's children; nodes at level 7 and deeper, and
    // the node's own ancestors, keep their marks.
    std::function<void(QTreeWidgetItem *, int)> seguir = [&](QTreeWidgetItem *padre, int nivel) {
        if (nivel > NivelesRama)
            return;
        for (int i = 0; i < padre->childCount(); ++i) {
            QTreeWidgetItem *hijo = padre->child(i);
            hijo->setCheckState(0, padre->checkState(0));
            seguir(hijo, nivel + 1);
        }
    };
    seguir(nodo, 1);
    m_marcando = false;
}

// ---- Keys --------------------------------------------------------------------------------------

bool Lib_FrmCons3Tree::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int tecla = k->key();
        // Tested first and for every watched control, so a key handled for the buttons never
        // reaches the search field or the tree.
        if (VentanasConsultaComun::teclaDeBotones(
                this, CmdAceptar, tecla, [this] { CmdAceptar_Click(); }, [this] { CmdCancelar_Click(); }))
            return true;
        const bool enBusqueda = objeto == CmbSearch.at(0) || objeto == CmbSearch.at(0)->lineEdit();
        if (enBusqueda && tecla == Qt::Key_F5) {
            NarrowSearch(0);
            return true;
        }
        // Left to the combo box, these keys would step through its own entries. The key is used up
        // by the change of focus, so the tree's current node does not move yet. With Shift the key
        // goes on to the field.
        if (enBusqueda && !k->modifiers().testFlag(Qt::ShiftModifier) &&
            (tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_PageDown ||
             tecla == Qt::Key_PageUp)) {
            TreeV->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- OK, Cancel, new search --------------------------------------------------------------------

void Lib_FrmCons3Tree::CmdAceptar_Click()
{
    // With check boxes the results go into Valores, one per checked node in tree order; otherwise
    // the current node's code goes into ValorDevuelto. Hiding is a separate step, and the tree
    // stays loaded.
    ModGlobal::Trampa t(QStringLiteral("CmdAceptar_Click"));
    DB_Dll &db = gDB_Dll();
    // The value of the column in the row of the table whose column holds the code; "" when none.
    const auto buscar = [&](const QString &tabla, const QString &columna, const QString &codigo,
                            QString &valor) {
        ADODB::Recordset rs;
        // What is returned is the value stored in the table, not the code from the tree. When no
        // row is found, valor keeps what it had, and the recordset is closed either way.
        const bool hay = db.ExisteEnTabla(tabla, codigo, columna, &rs);
        if (hay)
            valor = ToziJix2::ValorNoNulo(rs.Fields(columna).Value()).textoNoNulo();
        db.CierraRecordset(rs);
        return hay;
    };
    t.paso([&] {
        // Cancel drops the collection, and a window shown again without reloading would have none.
        if (!Valores)
            Valores = nuevaColeccion();
        if (CheckBoxes) {
            for (QTreeWidgetItem *nodo : std::as_const(m_nodos)) {
                if (nodo->checkState(0) != Qt::Checked)
                    continue;
                const QString codigo = Clave(nodo).mid(1);
                // Family and plain codes are taken from the node without a lookup, only trimmed. A
                // position is added only if MA_POSICIONES has it.
                if (igual(CampoDevuelto, "IDFAMILIA") || igual(CampoDevuelto, "CODIGO")) {
                    Valores->append(codigo.trimmed());
                } else if (igual(CampoDevuelto, "IDPOSICION")) {
                    QString valor;
                    if (buscar(QStringLiteral("MA_POSICIONES"), QStringLiteral("IDPOSICION"), codigo, valor))
                        Valores->append(valor);
                }
            }
            return;
        }
        QTreeWidgetItem *nodo = TreeV->currentItem();
        // With no current node the error leaves ValorDevuelto as it was.
        if (!nodo)
            throw ErrorVB(91, QStringLiteral("Object variable or With block variable not set"));
        const QString codigo = Clave(nodo).mid(1);
        QString valor;
        if (igual(CampoDevuelto, "IDFAMILIA")) {
            buscar(QStringLiteral("@admin_V_TA_FAMILIAS"), QStringLiteral("IDFAMILIA"), codigo, valor);
            ValorDevuelto = valor;
        } else if (igual(CampoDevuelto, "IDPOSICION")) {
            buscar(QStringLiteral("MA_POSICIONES"), QStringLiteral("IDPOSICION"), codigo, valor);
            ValorDevuelto = valor;
        } else if (igual(CampoDevuelto, "CODIGO")) {
            // Cost centres are tried before accounts, so a code found in both tables returns the
            // cost centre's. Found in neither, the result is an empty string.
            if (!buscar(QStringLiteral("TA_CCOSTO"), QStringLiteral("CODIGO"), codigo, valor))
                buscar(QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO"), codigo, valor);
            ValorDevuelto = valor;
        }
    });
    t.paso([&] { hide(); });
}

// Clears every result, including those of an earlier OK, so the caller finds no choice.
void Lib_FrmCons3Tree::CmdCancelar_Click()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmdCancelar_Click"));
    t.paso([&] { ValorDevuelto = QString(); });
    t.paso([&] { CmpsDevueltos.reset(); });
    t.paso([&] { Valores.reset(); });
    t.paso([&] { hide(); });
}

void Lib_FrmCons3Tree::CmdNueva_Click()
{
    // Back to the query the window was opened with, built as on opening.
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmdNueva_Click"));
    // With sql back to the opening text, the values of the last narrowing no longer apply and
    // armar opens the query without them.
    t.paso([&] { sql = m_primeraConsulta; });
    t.paso([&] { Form_Load(); });
}

void Lib_FrmCons3Tree::closeEvent(QCloseEvent *evento)
{
    // Closing the visible window from its title bar counts as Cancel. Once OK has hidden it, a
    // later close must not wipe the chosen values.
    if (isVisible())
        CmdCancelar_Click();
    evento->accept();
}
