// The task additional-data dialog: its boxes, their checks and lookups, the notes and their toolbar.
#include "viewer/ordenes_trabajo/frmdatosadictareas.h"

#include "db/db_dll.h"
#include "lookup/def_qconsulta.h"
#include "platform/textos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/corrector_ortografia.h"
#include "util/rtf.h"
#include "viewer/visor_filtros.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kTituloAviso = QStringLiteral("Aviso al operador...");
// Copying and pasting must use the same format name, or the notes would not recognise their own
// RTF on the clipboard.
const QString kMimeRtf = QStringLiteral("text/rtf");

Qt::Alignment alineacionQt(Rtf::Alineacion a)
{
    switch (a) {
    case Rtf::Alineacion::Centro:
        return Qt::AlignHCenter;
    case Rtf::Alineacion::Derecha:
        return Qt::AlignRight;
    case Rtf::Alineacion::Justificada:
        return Qt::AlignJustify;
    case Rtf::Alineacion::Izquierda:
        break;
    }
    return Qt::AlignLeft;
}

// Tests single bits instead of comparing the whole value, because the toolbar sets left and right
// together with Qt::AlignAbsolute. AlignRight | AlignAbsolute is thus still written as Derecha; a
// value with none of the three tested bits falls back to Izquierda.
Rtf::Alineacion alineacionRtf(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return Rtf::Alineacion::Centro;
    if (a & Qt::AlignRight)
        return Rtf::Alineacion::Derecha;
    if (a & Qt::AlignJustify)
        return Rtf::Alineacion::Justificada;
    return Rtf::Alineacion::Izquierda;
}

// Sets only what the run states. An absent font, size or colour stays unset in the format, so the
// document's default applies and tramoDe later finds no property to write back.
QTextCharFormat formatoQt(const Rtf::Tramo &t)
{
    QTextCharFormat f;
    if (t.negrita)
        f.setFontWeight(QFont::Bold);
    if (t.cursiva)
        f.setFontItalic(true);
    if (t.subrayado)
        f.setFontUnderline(true);
    if (!t.fuente.isEmpty())
        f.setFontFamilies(QStringList{t.fuente});
    if (t.tamano > 0)
        f.setFontPointSize(t.tamano);
    if (t.color)
        f.setForeground(QColor::fromRgb(QRgb(*t.color)));
    return f;
}

Rtf::Tramo tramoDe(const QTextCharFormat &f, const QString &texto)
{
    Rtf::Tramo t;
    t.texto = texto;
    t.negrita = f.fontWeight() >= QFont::Bold;
    t.cursiva = f.fontItalic();
    t.subrayado = f.fontUnderline();
    // Asks for the property first, so that an inherited default is not written into the RTF as if
    // it had been chosen. Of several families only the first is kept.
    if (f.hasProperty(QTextFormat::FontFamilies))
        t.fuente = f.fontFamilies().toStringList().value(0);
    if (f.hasProperty(QTextFormat::FontPointSize))
        t.tamano = f.fontPointSize();
    // The mask drops the alpha byte: opaque red, 0xFFFF0000, is kept as 0xFF0000, the form
    // formatoQt turns back into a colour.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        t.color = unsigned(f.foreground().color().rgb() & 0xFFFFFF);
    return t;
}

} // namespace

// ---- The notes as a document ----------------------------------------------------------------------

void NotasRtf::Cargar(QTextDocument &documento, const QString &fuente)
{
    // Replaces the whole content. A cleared document still has one empty block, which the first
    // paragraph takes over; inserting a block for it as well would put a blank line on top of the
    // notes at each load.
    documento.clear();
    const Rtf::Documento d = Rtf::Leer(fuente);
    QTextCursor c(&documento);
    QTextList *lista = nullptr;
    for (qsizetype k = 0; k < d.parrafos.size(); ++k) {
        const Rtf::Parrafo &p = d.parrafos[k];
        QTextBlockFormat bloque;
        bloque.setAlignment(alineacionQt(p.alineacion));
        if (k == 0)
            c.setBlockFormat(bloque);
        else
            c.insertBlock(bloque, QTextCharFormat());
        // Consecutive bulleted paragraphs share one list, and a plain paragraph ends it, so the
        // next bullet starts a new one. Bullet, bullet, plain, bullet therefore gives two lists,
        // of two items and one.
        if (p.vineta) {
            if (lista)
                lista->add(c.block());
            else
                lista = c.createList(QTextListFormat::ListDisc);
        } else
            lista = nullptr;
        for (const Rtf::Tramo &t : p.tramos)
            c.insertText(t.texto, formatoQt(t));
    }
}

QString NotasRtf::Fuente(const QTextDocument &documento)
{
    Rtf::Documento d;
    // Walks the document block by block, the reverse of Cargar: one paragraph per block and one
    // run per fragment of equal format. Empty blocks are kept as paragraphs without runs, so blank
    // lines survive saving and loading. Only membership of a list is recorded, not its style.
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        Rtf::Parrafo p;
        p.alineacion = alineacionRtf(b.blockFormat().alignment());
        p.vineta = b.textList() != nullptr;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && !f.text().isEmpty())
                p.tramos << tramoDe(f.charFormat(), f.text());
        }
        d.parrafos << p;
    }
    return Rtf::Escribir(d);
}

// ---- The notes box ---------------------------------------------------------------------------------

QMimeData *CajaNotasRtf::createMimeDataFromSelection() const
{
    // Qt's own mime data of a selection lists a fixed set of formats: a plain one carries RTF too.
    auto *datos = new QMimeData;
    const QTextDocumentFragment fragmento = textCursor().selection();
    datos->setText(fragmento.toPlainText());
    datos->setHtml(fragmento.toHtml());
    // The selection is put in a temporary document because Fuente writes whole documents; this way
    // copied notes and saved notes come from the same writer. The returned object belongs to the
    // caller.
    QTextDocument seleccion;
    QTextCursor(&seleccion).insertFragment(textCursor().selection());
    datos->setData(kMimeRtf, NotasRtf::Fuente(seleccion).toLatin1());
    return datos;
}

void CajaNotasRtf::Copiar()
{
    QClipboard *portapapeles = QGuiApplication::clipboard();
    // Cleared before the selection is looked at, so copying with nothing selected leaves the
    // clipboard empty. When there is a selection, the clipboard takes ownership of the mime data.
    portapapeles->clear();
    if (textCursor().hasSelection())
        portapapeles->setMimeData(createMimeDataFromSelection());
}

void CajaNotasRtf::Cortar()
{
    // The copy has to come first: removing the text also removes the selection it is taken from.
    Copiar();
    textCursor().removeSelectedText();
}

bool CajaNotasRtf::canInsertFromMimeData(const QMimeData *origen) const
{
    return origen->hasText() || origen->hasFormat(kMimeRtf);
}

// Pasting brings in text only. RTF is preferred when present but is reduced to its plain text, so
// fonts, colours and bullets from the source do not enter the notes.
void CajaNotasRtf::insertFromMimeData(const QMimeData *origen)
{
    // The RTF writer escapes everything outside ASCII, so its bytes are ASCII.
    const QString texto = origen->hasFormat(kMimeRtf)
                              ? Rtf::Leer(QString::fromLatin1(origen->data(kMimeRtf))).texto()
                              : origen->text();
    // Plain text takes the format where it lands.
    textCursor().insertText(texto);
}

// ---- The dialog ------------------------------------------------------------------------------------

FrmDatosAdicTareas::FrmDatosAdicTareas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDatosAdicTareas"));
    setWindowTitle(QStringLiteral("Datos Adicionales de Tareas"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    lblTarea = new QLabel(QStringLiteral("..."), this);
    lblTarea->setObjectName(QStringLiteral("lblTarea"));
    lblTarea->setAlignment(Qt::AlignCenter);
    QFont negritaCursiva = lblTarea->font();
    negritaCursiva.setBold(true);
    negritaCursiva.setItalic(true);
    lblTarea->setFont(negritaCursiva);

    // The position in this table is the box's index in TxtFields: 0 the end date, 1 the start
    // date, 2 the technician. DataField is the name campo and reglaCampo go by. Tag tells
    // CmdConsultar_Click what to open: FECHA the date picker, anything else the table of that
    // name.
    struct CajaDef {
        const char *campo, *tag, *rotulo;
    };
    const CajaDef cajas[] = {{"FechaEstFin", "FECHA", "Fh. Finalizacion"},
                             {"FechaEstInicio", "FECHA", "Fecha de Inicio"},
                             {"IdTecnico", "v_ta_tecnicos", "Tecnico"}};
    auto *grilla = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("TxtFields_%1").arg(k));
        caja->setProperty("DataField", QString::fromLatin1(cajas[k].campo));
        caja->setProperty("Tag", QString::fromLatin1(cajas[k].tag));
        caja->setMaxLength(10);
        ToziJix2::FijaIndiceDeControl(caja, k);
        // The filter on the boxes, check boxes, notes and buttons is what makes F2 and F5 work
        // wherever the focus is among them. A control added later needs it too.
        caja->installEventFilter(this);
        TxtFields[std::size_t(k)] = caja;
    }
    LblResponsable = new QLabel(QStringLiteral("..."), this);
    LblResponsable->setObjectName(QStringLiteral("LblResponsable"));
    grilla->addWidget(new QLabel(QStringLiteral("Tecnico"), this), 0, 0);
    grilla->addWidget(TxtFields[2], 0, 1);
    grilla->addWidget(LblResponsable, 0, 2, 1, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Fecha de Inicio"), this), 1, 0);
    grilla->addWidget(TxtFields[1], 1, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Fh. Finalizacion"), this), 1, 2);
    grilla->addWidget(TxtFields[0], 1, 3);

    auto casilla = [this](const char *nombre, const char *rotulo) {
        auto *c = new QCheckBox(QString::fromUtf8(rotulo), this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->installEventFilter(this);
        return c;
    };
    chkPri_Alta = casilla("chkPri_Alta", "Alta");
    chkPri_Intermedia = casilla("chkPri_Intermedia", "Intermedia");
    chkPri_Baja = casilla("chkPri_Baja", "Baja");
    chkPri_Finalizada = casilla("chkPri_Finalizada", "En Curso");
    auto *prioridades = new QHBoxLayout;
    for (QCheckBox *c : {chkPri_Alta, chkPri_Intermedia, chkPri_Baja, chkPri_Finalizada})
        prioridades->addWidget(c);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    struct BotonDef {
        const char *clave, *ayuda, *texto;
    };
    // The first column is both the action's object name and the key tbToolBar_ButtonClick compares
    // exactly, so renaming one here without the other leaves a button that does nothing. The
    // captions go through fromUtf8 because some have accented letters.
    const BotonDef botones[] = {
        {"Cut", "Cortar", "Cortar"},
        {"Copy", "Copiar", "Copiar"},
        {"Paste", "Pegar", "Pegar"},
        {"Spell Check", "Corrector ortografico", "Ortografía"},
        {"Bold", "Bold", "N"},
        {"Italic", "Italic", "K"},
        {"Underline", "Underline", "S"},
        {"Align Left", "Alinear Izquierda", "Izq."},
        {"Center", "Centrar", "Centro"},
        {"Align Right", "Alinear Derecha", "Der."},
        {"Font", "Fuente", "Fuente"},
        {"Font Color", "Color", "Color"},
        {"Bullets", "Insertar Viñetas", "Viñetas"},
    };
    for (const BotonDef &b : botones) {
        const QString clave = QString::fromLatin1(b.clave);
        QAction *a = tbToolBar->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        connect(a, &QAction::triggered, this, [this, clave] { tbToolBar_ButtonClick(clave); });
    }

    txtRtf = new CajaNotasRtf(this);
    txtRtf->setObjectName(QStringLiteral("txtRtf"));
    txtRtf->installEventFilter(this);

    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then accept
    // the data while the operator is still filling it in.
    CmdAceptar->setAutoDefault(false);
    CmdAceptar->installEventFilter(this);
    CmdConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
    CmdConsultar->setObjectName(QStringLiteral("CmdConsultar"));
    CmdConsultar->setAutoDefault(false);
    CmdConsultar->installEventFilter(this);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CmdConsultar);
    pie->addWidget(CmdAceptar);

    auto *capas = new QVBoxLayout(this);
    capas->addWidget(lblTarea);
    capas->addLayout(grilla);
    capas->addLayout(prioridades);
    capas->addWidget(tbToolBar);
    capas->addWidget(txtRtf, 1);
    capas->addLayout(pie);
    // The tab order follows the layout, technician, start, end, which is the reverse of the
    // indexes.
    setTabOrder(TxtFields[2], TxtFields[1]);
    setTabOrder(TxtFields[1], TxtFields[0]);
    resize(560, 420);
}

// Finds a box by its DataField, ignoring case, or returns null. Callers in this class use the
// result unchecked, so the names they pass must match the table in the constructor.
QLineEdit *FrmDatosAdicTareas::campo(const QString &dataField) const
{
    for (QLineEdit *c : TxtFields)
        if (c->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

QAction *FrmDatosAdicTareas::botonBarra(const QString &Key) const
{
    for (QAction *a : tbToolBar->actions())
        if (a->objectName() == Key)
            return a;
    return nullptr;
}

// Copies the dialog's data fields into the controls. The caller has to fill CodigoTarea,
// Descripcion, DatosAdicionales, the two dates and IdTecnico before calling it, since later
// changes to them are not shown. The technician's name stays "..." until that box is checked.
void FrmDatosAdicTareas::Form_Load()
{
    ToziJix2::PreparaFormulario(this, false);
    lblTarea->setText(CodigoTarea + QStringLiteral(" - ") + Descripcion);
    // The notes keep every character, apostrophes too: they go to the database as bound values.
    NotasRtf::Cargar(*txtRtf->document(), DatosAdicionales);
    // Puts the cursor after the existing notes, so that typing adds to them.
    txtRtf->moveCursor(QTextCursor::End);
    campo(QStringLiteral("FechaEstInicio"))->setText(FechaEstInicio);
    campo(QStringLiteral("FechaEstFin"))->setText(FechaEstFin);
    campo(QStringLiteral("IdTecnico"))->setText(IdTecnico);
    LblResponsable->setText(QStringLiteral("..."));
}

// The priority marks live in their check boxes: CmdAceptar_Click does not copy them to fields, so
// they are read and set through these accessors. Setting one does not clear the others here.
bool FrmDatosAdicTareas::priAlta() const
{
    return chkPri_Alta->isChecked();
}
void FrmDatosAdicTareas::setPriAlta(bool marcada)
{
    chkPri_Alta->setChecked(marcada);
}
bool FrmDatosAdicTareas::priIntermedia() const
{
    return chkPri_Intermedia->isChecked();
}
void FrmDatosAdicTareas::setPriIntermedia(bool marcada)
{
    chkPri_Intermedia->setChecked(marcada);
}
bool FrmDatosAdicTareas::priBaja() const
{
    return chkPri_Baja->isChecked();
}
void FrmDatosAdicTareas::setPriBaja(bool marcada)
{
    chkPri_Baja->setChecked(marcada);
}
bool FrmDatosAdicTareas::priFinalizada() const
{
    return chkPri_Finalizada->isChecked();
}
void FrmDatosAdicTareas::setPriFinalizada(bool marcada)
{
    chkPri_Finalizada->setChecked(marcada);
}

// Hands the values back through the same fields Form_Load read. A blank date box keeps the former
// date, so clearing the box does not erase it, whereas a blank technician is taken as such. The
// notes return as RTF source.
void FrmDatosAdicTareas::CmdAceptar_Click()
{
    const QString inicio = campo(QStringLiteral("FechaEstInicio"))->text();
    if (!inicio.trimmed().isEmpty())
        FechaEstInicio = inicio;
    const QString fin = campo(QStringLiteral("FechaEstFin"))->text();
    if (!fin.trimmed().isEmpty())
        FechaEstFin = fin;
    IdTecnico = campo(QStringLiteral("IdTecnico"))->text();
    DatosAdicionales = NotasRtf::Fuente(*txtRtf->document());
    accept();
}

void FrmDatosAdicTareas::CmdConsultar_Click()
{
    // The last text box that had the focus. Pressing the button moves the focus away, but only
    // another text box replaces this pointer, so the lookup still knows its target. It is null
    // until a box has been entered.
    QLineEdit *caja = m_actual;
    if (!caja)
        return;
    const QString tag = caja->property("Tag").toString().trimmed();
    if (tag.isEmpty())
        return;
    QString resultado;
    if (Textos::igualRecortado(tag, "FECHA")) {
        // A cancelled picker becomes an empty text, which leaves the box as it was further down.
        resultado = Dialogos::ElegirFecha(QStringLiteral("Fecha"), caja->text()).value_or(QString());
    } else {
        // These are filled in by the lookup; only the key is used here, and an empty one means
        // that nothing was chosen.
        QString tabla = tag, descripcion, clave, otra;
        Def_QConsulta::ConsultaTabla(tabla, descripcion, clave, otra, true, QString());
        resultado = clave.trimmed();
    }
    if (resultado.trimmed().isEmpty())
        return;
    caja->setText(resultado);
    // As Enter on the box: its check, and the focus moves on when it passed.
    CampoValida(caja);
    if (!lHayError)
        ToziJix2::PasaFoco(caja, 13);
}

// Applies the rule of one box and reports through mensaje: still empty on return means that it
// passed. It shows nothing itself; failures of the database or of a date conversion are left to
// CampoValida. An empty box passes.
void FrmDatosAdicTareas::reglaCampo(QLineEdit *caja, QString &mensaje)
{
    const QString dato = caja->property("DataField").toString();
    const QString texto = caja->text().trimmed();
    if (Textos::igualRecortado(dato, "IDTECNICO")) {
        if (texto.isEmpty()) {
            LblResponsable->setText(QStringLiteral("..."));
            return;
        }
        ADODB::Recordset rs;
        if (!gDB_Dll().ExisteEnTabla(QStringLiteral("V_TA_TECNICOS"), caja->text(),
                                     QStringLiteral("IDTECNICO"), &rs, Valor(8), QString(), true)) {
            mensaje = QStringLiteral("El Técnico informado no Existe!!!");
            return;
        }
        LblResponsable->setText(rs.Fields(QStringLiteral("nombre")).Value().textoNoNulo());
        return;
    }
    // A box with any other DataField has no rule and passes.
    const bool esInicio = Textos::igualRecortado(dato, "FECHAESTINICIO");
    if (!esInicio && !Textos::igualRecortado(dato, "FECHAESTFIN"))
        return;
    if (texto.isEmpty())
        return;
    const auto fecha = Visor::LeerFecha(texto);
    if (!fecha) {
        mensaje = QStringLiteral("La Fecha Ingresada no es válida!!!");
        return;
    }
    if (esInicio) {
        // Without the document's date there is nothing to compare with.
        if (FechaInicioComprobante.trimmed().isEmpty())
            return;
        const auto referencia = Visor::LeerFecha(FechaInicioComprobante);
        if (!referencia)
            ErroresVB::errorTipos();
        // Only an earlier date is refused; a start equal to the document's date passes.
        if (*fecha < *referencia)
            mensaje = QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento");
        return;
    }
    // The end is compared with what the start box holds now, not with the FechaEstInicio field,
    // which changes only on accepting. A start that cannot be read is treated as a type error, not
    // as a failed rule.
    const auto inicio = Visor::LeerFecha(campo(QStringLiteral("FechaEstInicio"))->text());
    if (!inicio)
        ErroresVB::errorTipos();
    // An end equal to the start passes; one day earlier is refused.
    if (*fecha < *inicio)
        mensaje = QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio");
}

// Checks one box and leaves the outcome in lHayError, which callers read right afterwards to
// decide whether the focus may move on. A failed rule shows its message and returns the focus to
// the box.
void FrmDatosAdicTareas::CampoValida(QLineEdit *caja)
{
    // Reset first, so that an earlier box's failure does not hold this one back.
    lHayError = false;
    QString mensaje;
    for (;;) {
        try {
            reglaCampo(caja, mensaje);
            break;
        } catch (const ErrorVB &e) {
            const int respuesta =
                gDB_Dll().TratamientoErrores(e, std::nullopt, QStringLiteral("CAMPO_VALIDA"));
            // Retry runs the rule again from the start, with mensaje still empty because the rule
            // failed before setting it.
            if (respuesta == vbRetry)
                continue;
            if (respuesta != vbIgnore)
                return;
            // Ignored: the box fails its rule.
            const QString dato = caja->property("DataField").toString();
            mensaje =
                Textos::igualRecortado(dato, "FECHAESTINICIO")
                    ? QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento")
                    : QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio");
            break;
        }
    }
    if (mensaje.isEmpty())
        return;
    lHayError = true;
    Dialogos::MsgBox(mensaje, vbCritical, kTituloAviso);
    caja->setFocus();
}

// Shortcuts of the whole form. True tells eventFilter to swallow the key, so the focused control
// does not act on it as well.
bool FrmDatosAdicTareas::teclaDeFormulario(int tecla)
{
    if (tecla == Qt::Key_F5) {
        CmdConsultar_Click();
        return true;
    }
    if (tecla == Qt::Key_F2) {
        CmdAceptar_Click();
        return true;
    }
    return false;
}

bool FrmDatosAdicTareas::eventFilter(QObject *objeto, QEvent *evento)
{
    // The form sees keys before its controls do.
    if (evento->type() == QEvent::KeyPress && teclaDeFormulario(static_cast<QKeyEvent *>(evento)->key()))
        return true;
    // From here on only the three text boxes matter; other watched controls get the default
    // treatment.
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (!caja || std::find(TxtFields.begin(), TxtFields.end(), caja) == TxtFields.end())
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        m_actual = caja;
        break;
    case QEvent::FocusOut:
        caja->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        break;
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        m_actual = caja;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            CampoValida(caja);
            if (!lHayError)
                ToziJix2::PasaFoco(caja, 13);
            // Swallowed whether or not the check passed: the focus has already been placed, either
            // on the next control or back on this box.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return ToziJix2::FiltraEventoEnCaja(caja, evento) || QDialog::eventFilter(objeto, evento);
}

// Merging changes only the properties set in the format, so turning on bold keeps the font, colour
// and italics. It acts on the selection or, without one, on the text typed next.
void FrmDatosAdicTareas::mezclarFormato(const QTextCharFormat &formato)
{
    txtRtf->mergeCurrentCharFormat(formato);
}

void FrmDatosAdicTareas::tbToolBar_ButtonClick(const QString &Key)
{
    // A failing step of the toolbar is skipped.
    try {
        if (Key == u"Cut")
            txtRtf->Cortar();
        else if (Key == u"Copy")
            txtRtf->Copiar();
        else if (Key == u"Paste")
            txtRtf->paste();
        else if (Key == u"Spell Check")
            CorrigeOrtografia();
        else if (Key == u"Bold") {
            QTextCharFormat f;
            // The toggle reads the format at the cursor, so a selection of mixed weights goes
            // entirely one way. The threshold is the one tramoDe uses: a demi-bold text counts as
            // not bold and becomes bold.
            f.setFontWeight(txtRtf->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal
                                                                                    : QFont::Bold);
            mezclarFormato(f);
        } else if (Key == u"Italic") {
            QTextCharFormat f;
            f.setFontItalic(!txtRtf->currentCharFormat().fontItalic());
            mezclarFormato(f);
        } else if (Key == u"Underline") {
            QTextCharFormat f;
            f.setFontUnderline(!txtRtf->currentCharFormat().fontUnderline());
            mezclarFormato(f);
        } else if (Key == u"Align Left")
            txtRtf->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        else if (Key == u"Center")
            txtRtf->setAlignment(Qt::AlignHCenter);
        else if (Key == u"Align Right")
            txtRtf->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        else if (Key == u"Font") {
            QFontDialog d(txtRtf->currentFont(), this);
            d.setObjectName(QStringLiteral("dlgFuente"));
            d.setOption(QFontDialog::DontUseNativeDialog);
            if (Dialogos::MostrarModal(&d) != QDialog::Accepted)
                return;
            const QFont fuente = d.currentFont();
            QTextCharFormat f;
            f.setFontFamilies(QStringList{fuente.family()});
            // A font sized in pixels reports -1 points; the size is then left as it was.
            if (fuente.pointSizeF() > 0)
                f.setFontPointSize(fuente.pointSizeF());
            mezclarFormato(f);
        } else if (Key == u"Font Color") {
            QColorDialog d(txtRtf->textColor(), this);
            d.setObjectName(QStringLiteral("dlgColor"));
            d.setOption(QColorDialog::DontUseNativeDialog);
            if (Dialogos::MostrarModal(&d) != QDialog::Accepted)
                return;
            QTextCharFormat f;
            // Stored as the foreground brush, the property tramoDe reads when the notes are
            // written.
            f.setForeground(d.currentColor());
            mezclarFormato(f);
        } else if (Key == u"Bullets") {
            QTextCursor c = txtRtf->textCursor();
            // The paragraph at the cursor decides: in a list, bullets are removed from the
            // selected paragraphs; otherwise they are made into a new list.
            if (c.currentList()) {
                // Off for every selected paragraph.
                QTextCursor fin = c;
                fin.setPosition(c.selectionEnd());
                QTextBlock b = txtRtf->document()->findBlock(c.selectionStart());
                // The last block is fixed before the loop and is itself handled before the exit
                // test, so a selection inside a single paragraph still gets one pass.
                const QTextBlock ultimo = fin.block();
                for (;; b = b.next()) {
                    if (QTextList *l = b.textList()) {
                        l->remove(b);
                        QTextCursor cb(b);
                        QTextBlockFormat bf = cb.blockFormat();
                        // Leaving a list passes the list's indent on to the paragraph; without
                        // this reset the text would stay shifted to the right.
                        bf.setIndent(0);
                        cb.setBlockFormat(bf);
                    }
                    if (b == ultimo || !b.isValid())
                        break;
                }
            } else
                c.createList(QTextListFormat::ListDisc);
        }
    } catch (...) {
        // A list format the editor refuses leaves the text as it was.
    }
}

// ---- Spell check -----------------------------------------------------------------------------------

void FrmDatosAdicTareas::CorrigeOrtografia()
{
    // The corrector works directly on the notes' document, so its corrections are saved only when
    // the dialog is accepted. False is taken to mean that there is no dictionary.
    if (!CorregirOrtografia(this, *txtRtf->document()))
        Dialogos::MsgBox(
            QStringLiteral("No hay un diccionario de ortografía instalado: las notas quedan como estaban."),
            vbInformation, QStringLiteral("Aviso"));
}
