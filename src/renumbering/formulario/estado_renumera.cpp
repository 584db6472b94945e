// The renumbering form without its widgets: fields, events, the run and the destination proposal.
#include "renumbering/formulario/estado_renumera.h"

#include "renumbering/grabacion/movimiento_renumera.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "util/soporte.h"

#include <cmath>

namespace Renumeracion {

namespace {

const ColorVB Blanco = ColorRGB(255, 255, 255);
const ColorVB Negro = ColorRGB(0, 0, 0);

// Builds the fields in a fixed order. The events reach them by position through the Campo
// constants while Texto and Campo search by DataField, so moving a row here breaks the first way
// without touching the second.
std::vector<CampoRenumera> camposIniciales()
{
    struct Def {
        const char *campo;
        int largo;
        const char *tag;
    };
    // By element number.
    const Def defs[] = {{"TC", 4, ""},
                        {"SUC", 0, ""},
                        {"NRO", 0, ""},
                        {"LETRA", 1, ""},
                        {"SUC_D", 0, ""},
                        {"NRO_D", 0, ""},
                        {"LETRA_D", 1, ""},
                        {"TC_D", 4, ""},
                        {"NROHASTA", 0, ""},
                        {"FH_DESDE", 10, "FECHA"},
                        {"FH_HASTA", 10, "FECHA"}};
    std::vector<CampoRenumera> campos;
    for (const Def &d : defs) {
        CampoRenumera c;
        c.DataField = QString::fromLatin1(d.campo);
        c.MaxLength = d.largo;
        c.Tag = QString::fromLatin1(d.tag);
        campos.push_back(c);
    }
    return campos;
}

// A number written as a plain text, without leading zeros.
QString numeroPlano(double n)
{
    // Whole numbers go through qint64 because the general format could turn a large one into an
    // exponent; below 1e15 a double holds each whole number exactly. Others keep up to 15
    // significant digits, so 2.5 gives "2.5".
    if (std::floor(n) == n && std::fabs(n) < 1e15)
        return QString::number(qint64(n));
    return QString::number(n, 'g', 15);
}

} // namespace

// Pads a number with zeros to the given width: "123" with 8 gives "00000123". Longer numbers are
// not cut, so "12345" with 4 stays "12345", and text that is no number comes back as it was, for
// the caller to judge.
QString FormatoCeros(const QString &texto, int digitos)
{
    const QString t = texto.trimmed();
    if (texto.isEmpty())
        return texto;
    if (!Valor(t).esNumerico() || t.isEmpty())
        return texto;
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double n = std::nearbyint(Valor(t).CDbl());
    const bool negativo = n < 0;
    QString cifras = QString::number(qint64(std::fabs(n)));
    if (cifras.size() < digitos)
        cifras = QString(digitos - cifras.size(), u'0') + cifras;
    // The sign goes in front of the padded digits and is not counted in the width: "-5" with 4
    // gives "-0005".
    return negativo ? u'-' + cifras : cifras;
}

// The text becomes an integer first, so this one gives digits back even where FormatoCeros would
// return the text untouched.
QString EnteroConCeros(const QString &texto, int digitos)
{
    return FormatoCeros(QString::number(ToziJix2::TextoAEntero(texto)), digitos);
}

// A movement passed in is borrowed and must outlive the form's state; without one, m_propio
// creates and owns its own. m_movimiento is set from m_propio, so m_propio has to be declared
// before it in the class.
EstadoRenumera::EstadoRenumera(VentanaRenumera &ventana, MovimientoComprobante *movimiento)
    : txtfields(camposIniciales()), Programa(ToziJix2::NombreEjecutable()), m_ventana(ventana),
      m_propio(movimiento ? nullptr : std::make_unique<MovimientoRenumera>()),
      m_movimiento(movimiento ? movimiento : m_propio.get())
{
}

// Defined here, where movimiento_renumera.h is included, because the unique_ptr needs the full
// type to delete it.
EstadoRenumera::~EstadoRenumera() = default;

// Ignores case and outer blanks in the name asked for, so "nro_D" finds "NRO_D". Gives -1 when
// there is none.
int EstadoRenumera::IndiceDe(const QString &dataField) const
{
    for (int i = 0; i < int(txtfields.size()); ++i)
        if (txtfields[i].DataField.compare(dataField.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// For writing: an unknown name throws, where Texto would answer with an empty text. The reference
// points into the vector and lasts only while txtfields is not resized.
CampoRenumera &EstadoRenumera::Campo(const QString &dataField)
{
    const int i = IndiceDe(dataField);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("No hay un campo ") + dataField, QStringLiteral("FrmRenumera"));
    return txtfields[i];
}

QString EstadoRenumera::Texto(const QString &dataField) const
{
    const int i = IndiceDe(dataField);
    return i < 0 ? QString() : txtfields[i].Text;
}

// ---- Field events ---------------------------------------------------------------------------------

void EstadoRenumera::txtfields_GotFocus(int Index)
{
    if (Index < 0 || Index >= int(txtfields.size()))
        return;
    CampoRenumera &c = txtfields[Index];
    c.BackColor = ModGlobal::gColorFondoFoco;
    c.ForeColor = ModGlobal::gColorLetraFoco;
    // Each entry into the destination type copies the source type again, over whatever was there.
    if (Index == CampoTCD)
        c.Text = txtfields[CampoTC].Text;
}

void EstadoRenumera::txtfields_LostFocus(int Index)
{
    if (Index < 0 || Index >= int(txtfields.size()))
        return;
    CampoRenumera &c = txtfields[Index];
    c.BackColor = Blanco;
    c.ForeColor = Negro;
    // Worked out on leaving any field, not only the type, so the box follows the type's current
    // text.
    ChkElectronica.Enabled = Textos::igualRecortado(txtfields[CampoTC].Text, "FP");
    // Numbers take 8 digits and branches 4: "25" becomes "00000025" or "0025". NROHASTA is not
    // padded.
    if (Index == CampoNro || Index == CampoNroD)
        c.Text = EnteroConCeros(c.Text, 8);
    else if (Index == CampoSuc || Index == CampoSucD)
        c.Text = EnteroConCeros(c.Text, 4);
}

void EstadoRenumera::ChkElectronica_Click()
{
    if (!ChkElectronica.Value)
        return;
    if (Dialogos::MsgBox(QStringLiteral("DESEA GENERAR UNA FACTURA ELECTRONICA DEL COMPROBANTE?"), vbYesNo,
                         QStringLiteral("ATENCION")) == vbYes) {
        // Only the type is set. Branch, number and letter are emptied so that nothing of an
        // earlier destination stays with the new type.
        txtfields[CampoTCD].Text = QStringLiteral("FC");
        txtfields[CampoSucD].Text.clear();
        txtfields[CampoNroD].Text.clear();
        txtfields[CampoLetraD].Text.clear();
    }
    // Clearing the box raises its click again, which stops at once.
    ChkElectronica.Value = false;
    ChkElectronica_Click();
}

// ---- The run ---------------------------------------------------------------------------------------

void EstadoRenumera::Command1_Click()
{
    // DoEvents in the loop below lets a second click in while a range runs; it ends here.
    if (m_enCurso)
        return;
    m_movimiento->iniciarCorrida();
    const double n1 = ToziJix2::TextoANumero(Texto(QStringLiteral("nro")));
    const double n2 = ToziJix2::TextoANumero(Texto(QStringLiteral("NROHASTA")));
    double d = ToziJix2::TextoANumero(txtfields[CampoNroD].Text);
    // Values no move can take end the run before it starts, with the form as it was: no progress
    // line and no closing message. A range checks its first and last destinations, which each move
    // would refuse one by one without a word.
    if (const std::optional<Aviso> aviso = valoresInvalidos(n1, n2, d)) {
        Dialogos::MsgBox(aviso->mensaje, vbCritical, aviso->titulo);
        return;
    }
    // A last number of zero or less means a single document.
    if (n2 <= 0) {
        // One document: the run ends in «PROCESO FINALIZADO» only when it moved; a refusal or a
        // failure has said what happened, and nothing was written.
        generacion();
        if (m_movido)
            cerrar(false);
        return;
    }
    m_enCurso = true;
    ComandosHabilitados = false;
    // Its destructor lowers the flag and enables the commands on any way out, an exception from a
    // move included. On the normal way it runs after cerrar, so the commands come back once the
    // closing message is answered.
    struct Fin {
        EstadoRenumera &f;
        ~Fin()
        {
            f.m_enCurso = false;
            f.ComandosHabilitados = true;
        }
    } fin{*this};
    // Source and destination advance together: 10 to 12 with destination 100 moves 10 to 100, 11
    // to 101 and 12 to 102. A refused document does not stop the rest.
    for (double n = n1; n <= n2; n += 1, d += 1) {
        // The numbers go through the form because generacion takes them from its fields. After the
        // run the fields hold the last pair.
        Campo(QStringLiteral("nro")).Text = numeroPlano(n);
        Campo(QStringLiteral("nro_D")).Text = numeroPlano(d);
        m_ventana.DoEvents();
        if (Textos::igualRecortado(Texto(QStringLiteral("tc")), "OC") && ChkFinalizada.Value)
            revinculaStock();
        else
            generacion();
    }
    cerrar(true);
}

// Gives the first objection found, dates before destination, or nothing when the run may start. It
// only reads the form; Command1_Click shows the message.
std::optional<EstadoRenumera::Aviso> EstadoRenumera::valoresInvalidos(double n1, double n2, double d) const
{
    // The stock re-linking of a range of purchase orders moves no document.
    if (n2 > 0 && Textos::igualRecortado(Texto(QStringLiteral("tc")), "OC") && ChkFinalizada.Value)
        return std::nullopt;
    for (const char *campo : {"FH_DESDE", "FH_HASTA"})
        if (!FechaDeRangoValida(Texto(QString::fromLatin1(campo))))
            return Aviso{FechaInvalida, TituloFechaInvalida};
    const QString suc = FormatoCeros(Texto(QStringLiteral("suc_d")), 4);
    const QString letra = Texto(QStringLiteral("letra_D"));
    const QString titulo = QStringLiteral("Aviso al operador!!!");
    // A single document checks the number as typed, so a text that is no number reaches
    // DestinoInvalido unchanged. A range checks the parsed value, the one the loop counts from.
    if (n2 <= 0) {
        if (auto motivo = DestinoInvalido(suc, FormatoCeros(Texto(QStringLiteral("nro_d")), 8), letra))
            return Aviso{*motivo, titulo};
        return std::nullopt;
    }
    std::optional<QString> motivo = DestinoInvalido(suc, FormatoCeros(numeroPlano(d), 8), letra);
    // The last destination is the first plus the length of the range: 100 + (12 - 10) = 102. It is
    // skipped when the first already failed or the range is empty.
    if (!motivo && n2 >= n1)
        motivo = DestinoInvalido(suc, FormatoCeros(numeroPlano(d + (n2 - n1)), 8), letra);
    if (motivo)
        return Aviso{*motivo, titulo};
    return std::nullopt;
}

// A range ends with the message whatever became of its documents. A single one gives it only when
// the executable is the renumbering program itself.
void EstadoRenumera::cerrar(bool rango)
{
    if (rango || Programa.trimmed().compare(QLatin1String(ProgramaRenumeracion), Qt::CaseInsensitive) == 0)
        Dialogos::MsgBox(QStringLiteral("PROCESO FINALIZADO"), vbOKOnly);
}

void EstadoRenumera::generacion()
{
    // Only fills the reference parameter: the call asks for the move and not for its statement, so
    // the text is dropped.
    QString sentencia;
    GeneraFacturaEnBaseAOtra(Texto(QStringLiteral("tc")), FormatoCeros(Texto(QStringLiteral("suc")), 4),
                             FormatoCeros(Texto(QStringLiteral("nro")), 8), Texto(QStringLiteral("letra")),
                             FormatoCeros(Texto(QStringLiteral("suc_d")), 4),
                             FormatoCeros(Texto(QStringLiteral("nro_d")), 8),
                             Texto(QStringLiteral("letra_D")), false, sentencia);
}

// Joins the numbers it is given with the types, dates and last number read from the form. It also
// changes the form: it saves the message, writes the progress line and lets the window paint, so
// each call should be followed by mover and mostrar.
PedidoMovimiento EstadoRenumera::pedido(const QString &TC, const QString &Suc, const QString &Nro,
                                        const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                                        const QString &Nvo_Letra)
{
    PedidoMovimiento p;
    p.TC = TC;
    p.Suc = Suc;
    p.Nro = Nro;
    p.Letra = Letra;
    p.Nvo_Suc = Nvo_Suc;
    p.Nvo_Nro = Nvo_Nro;
    p.Nvo_Letra = Nvo_Letra;
    p.TC_D = Texto(QStringLiteral("TC_D"));
    p.TC_Campo = Texto(QStringLiteral("TC"));
    p.FH_DESDE = Texto(QStringLiteral("FH_DESDE"));
    p.FH_HASTA = Texto(QStringLiteral("FH_HASTA"));
    p.NROHASTA = Texto(QStringLiteral("NROHASTA"));
    // The progress line, painted before the move.
    QString destino = p.TC_D;
    // The type falls back from TC_D to the form's TC and then to the argument, for the progress
    // line alone; the request keeps TC_D as typed, even when blank.
    if (destino.trimmed().isEmpty())
        destino = p.TC_Campo;
    if (destino.trimmed().isEmpty())
        destino = TC;
    // Kept before the line is overwritten, as mostrar puts it back on a refusal or a failure.
    m_mensajePrevio = LblMensaje;
    LblMensaje =
        QStringLiteral("Generando : ") + destino + u' ' + Nvo_Suc + u'-' + Nvo_Nro + u'-' + Nvo_Letra;
    m_ventana.DoEvents();
    return p;
}

void EstadoRenumera::GeneraFacturaEnBaseAOtra(const QString &TC, const QString &Suc, const QString &Nro,
                                              const QString &Letra, const QString &Nvo_Suc,
                                              const QString &Nvo_Nro, const QString &Nvo_Letra,
                                              bool SoloDevolverSentencia, QString &SentenciaSQL)
{
    PedidoMovimiento p = pedido(TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra);
    p.SoloDevolverSentencia = SoloDevolverSentencia;
    // The caller's text is filled only when the result comes back as Devuelto; otherwise it stays
    // as it was.
    mostrar(m_movimiento->mover(p), p, &SentenciaSQL);
}

void EstadoRenumera::ControlaNumeroOC(const QString &TC, const QString &Suc, const QString &Nro,
                                      const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                                      const QString &Nvo_Letra)
{
    PedidoMovimiento p = pedido(TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra);
    // Marks the request so that mostrar leaves SinError alone. The form's date limits are cleared
    // below, so they do not reach this move.
    p.MismaLetra = true;
    p.FH_DESDE.clear();
    p.FH_HASTA.clear();
    mostrar(m_movimiento->mover(p), p, nullptr);
}

void EstadoRenumera::mostrar(const ResultadoMovimiento &r, const PedidoMovimiento &p, QString *SentenciaSQL)
{
    using E = ResultadoMovimiento::Estado;
    const bool propio = !p.MismaLetra;
    // Set on each outcome, so a true left by an earlier move cannot make Command1_Click announce a
    // finished run after a refusal.
    m_movido = r.estado == E::Movido;
    switch (r.estado) {
    case E::Movido:
        if (propio)
            SinError = true;
        // A move that affected no rows leaves the progress line in place.
        if (r.afectados != 0)
            LblMensaje = QStringLiteral("Se Ha generado el Comprobante Nro : ") + p.Nvo_Suc + u'-' +
                         p.Nvo_Nro + u'-' + p.Nvo_Letra;
        break;
    // SinError keeps its value here: a refusal counts neither as success nor as failure.
    case E::Rechazado:
        // Nothing was generated: the progress line goes.
        LblMensaje = m_mensajePrevio;
        if (r.mostrar)
            Dialogos::MsgBox(r.mensaje, vbCritical, r.titulo);
        break;
    case E::Fallido:
        if (propio)
            SinError = false;
        LblMensaje = m_mensajePrevio;
        Dialogos::MsgBox(r.mensaje, vbOKOnly);
        break;
    case E::Devuelto:
        if (SentenciaSQL)
            *SentenciaSQL = r.sentencia;
        break;
    // Shows nothing and leaves the progress line as it is.
    case E::Detenido:
        break;
    }
}

// ---- Destination proposal and list test -----------------------------------------------------------

void EstadoRenumera::AsignarNumeroComprobante(QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                                              QString &Cuenta)
{
    // Proposes a destination in a set order: the account's VAT condition gives the letter, the
    // letter goes into the search for the number, and the results end in the form's fields.
    // Sucursal, Numero and Letra also go back to the caller; TC and Cuenta are only read.
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(std::nullopt, [&db](const ErrorVB &e, const std::optional<QString> &) {
        return int(db.TratamientoErrores(e, std::nullopt, QStringLiteral("AsignarNumeroComprobante")));
    });
    t.paso([] {
        QString razon, cuit, inicio, ingresos, condicion, punto, domicilio;
        ModGlobal::DatosEmpresa(ModGlobal::gUnidadNegocio, razon, cuit, inicio, ingresos, condicion, punto,
                                domicilio);
    });
    QString condicionCuenta;
    t.paso([&] {
        condicionCuenta =
            db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), Cuenta.trimmed(), QStringLiteral("IVA"),
                          QStringLiteral("Codigo"), Valor(8), QString(), true, false)
                .textoNoNulo();
    });
    t.paso([&] {
        Letra = ast::LetraComprobante(QString::number(ModGlobal::gCondicionIvaEmpresa), condicionCuenta);
    });
    t.paso([&] {
        // The search works on copies and only branch and number are copied back, after it returns.
        // What it does to the type or the letter is dropped, and if it throws the caller's values
        // stay whole.
        QString tc = TC, suc = Sucursal, nro = Numero, letra = Letra;
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(),
                                     ModGlobal::gUnidadNegocio, false);
        Sucursal = suc;
        Numero = nro;
    });
    t.paso([&] { txtfields[CampoSucD].Text = EnteroConCeros(Sucursal, 4); });
    t.paso([&] { txtfields[CampoNroD].Text = EnteroConCeros(Numero, 8); });
    t.paso([&] { txtfields[CampoLetraD].Text = Letra.trimmed(); });
}

// True when the value equals one of the list; an empty list gives false. A null on either side
// matches nothing, not even another null.
bool EstadoRenumera::nin(const Valor &valor, const std::vector<Valor> &valores)
{
    try {
        for (const Valor &v : valores) {
            if (valor.esNull() || v.esNull())
                continue;
            // Two values that are neither text nor empty compare as numbers. With a text on either
            // side both compare as text without case, so the number 5 does not match "05".
            const bool numeros = !valor.esTexto() && !v.esTexto() && !valor.esEmpty() && !v.esEmpty();
            if (numeros) {
                if (valor.CDbl() == v.CDbl())
                    return true;
                continue;
            }
            if (valor.textoNoNulo().compare(v.textoNoNulo(), Qt::CaseInsensitive) == 0)
                return true;
        }
    } catch (const ErrorVB &) {
        // A value that cannot be converted ends the search as not found, with the rest of the list
        // untested.
        return false;
    }
    return false;
}

bool EstadoRenumera::nin(const Valor &valor, std::initializer_list<Valor> valores)
{
    // The explicit vector picks the other overload; passing the list on as it is would call this
    // same method without end.
    return nin(valor, std::vector<Valor>(valores));
}

} // namespace Renumeracion
