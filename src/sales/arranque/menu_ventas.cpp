// The sales form's menu commands without their windows.

#include "sales/arranque/menu_ventas.h"

#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/regional.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "util/acciones.h"
#include "util/errores.h"

#include <QRegularExpression>
#include <QStringList>

namespace Ventas {

namespace {

// Tells a stored hash from a plain password. It has to match the start of what Secretos::hashClave
// produces, or a stored hash would be taken for plain text and hashed again.
const QString PrefijoHash = QStringLiteral("pbkdf2-sha256$");

// The form of the password that is hashed and compared: trimmed, in capitals.
QString formaClave(const QString &clave)
{
    // Hashing and checking must share this form: " abc1 " and "ABC1" both become "ABC1". Changing
    // it would leave hashes already stored impossible to match.
    return clave.trimmed().toUpper();
}

// Runs on scope exit (the busy pointer off and the entry free again on every path).
template <class F> struct AlSalir {
    F f;
    // Also runs while an exception unwinds the stack. Destructors are noexcept by default, so an
    // exception escaping f would end the program.
    ~AlSalir() { f(); }
};
// Lets AlSalir be built from a lambda in braces without naming its type.
template <class F> AlSalir(F) -> AlSalir<F>;

void eventos(const PasosEntrada &p)
{
    if (p.DoEvents)
        p.DoEvents();
}

} // namespace

QString LineaCobranzas(const DatosLineaPrograma &d, bool centralAbierta, const QString &tpvServer,
                       const QString &tpvDbName, const QString &fechaDocumento)
{
    // With the central base open, the line connects to the TPV server and base, and this post's
    // own server and base travel in @ParametroAdicional as "servidor/base|". The document date
    // goes only into the other form.
    if (centralAbierta)
        return QStringLiteral(" @server=") + tpvServer.trimmed() + QStringLiteral("; @dbname=") +
               tpvDbName.trimmed() + QStringLiteral("; @usuario=") + d.usuarioLogeado +
               QStringLiteral("; @Password=") + QStringLiteral(";duda@ ; @UsuarioLogeado = ") +
               d.usuarioLogeado + QStringLiteral("; @Caja=") + d.caja +
               QStringLiteral(";@ParametroAdicional=") + d.servidor + u'/' + d.base + u'|';
    return QStringLiteral("  ; @server=") + d.servidor + QStringLiteral("; @dbname=") + d.base +
           QStringLiteral("; @usuario=") + d.usuarioLogeado + QStringLiteral("; @Password=") +
           QStringLiteral("; @ParametroAdicional=;") + QStringLiteral("@FHOPERATIVA=") + fechaDocumento +
           QStringLiteral("; duda@ ; @UsuarioLogeado = ") + d.usuarioLogeado + QStringLiteral("; @Caja=") +
           d.caja + QStringLiteral(";");
}

QString LineaUltimosEmitidos(const DatosLineaPrograma &d)
{
    return QStringLiteral(" ; @server=") + d.servidor + QStringLiteral("; @dbname=") + d.base +
           QStringLiteral("; @usuario=") + d.usuarioLogeado + QStringLiteral("; @Password=") +
           QStringLiteral("; @ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;");
}

QString ParametroTransferencia(const QString &unidadNegocio, const QString &caja,
                               const QString &fechaOperativa)
{
    // The fields are told apart only by the bar and their position. Business unit and cash desk
    // are trimmed, while the date goes in as received.
    return QStringLiteral("@DESDEPDV") + unidadNegocio.trimmed() + u'|' + caja.trimmed() + u'|' +
           fechaOperativa;
}

QString PreguntaTransferencia(const QString &destino, const QString &descripcion)
{
    return QStringLiteral("Desea realizar una transferencia  a la caja ") + destino + QStringLiteral("  ") +
           descripcion + QStringLiteral("?\r\n-Desea continuar?");
}

QString HashClaveTPV(const QString &clave)
{
    return Secretos::hashClave(formaClave(clave));
}

bool EsHashClaveTPV(const QString &valor)
{
    return valor.trimmed().startsWith(PrefijoHash);
}

bool ClaveTPVCorrecta(const QString &guardada, const QString &entrada)
{
    const QString g = guardada.trimmed();
    // An empty stored value means that no password is set, so every entry is accepted.
    if (g.isEmpty())
        return true;
    if (EsHashClaveTPV(g))
        return Secretos::verificarClave(formaClave(entrada), g);
    // A stored value without the hash prefix is compared as text, with both sides brought to the
    // same form, so case and outer blanks do not count.
    return formaClave(entrada) == formaClave(g);
}

// Converts a plain stored password the first time it is read: the hash is written back through
// graba and returned. Later reads find the prefix and return early, so it is not hashed twice. The
// result can go straight to ClaveTPVCorrecta as its stored value.
QString ClaveTPVGuardada(const LectorAjuste &cfg,
                         const std::function<void(const QString &clave, const QString &valor)> &graba)
{
    const QString valor = cfg(QStringLiteral("TPV_ClaveCancelar")).trimmed();
    if (valor.isEmpty() || EsHashClaveTPV(valor))
        return valor;
    const QString hash = HashClaveTPV(valor);
    if (graba)
        graba(QStringLiteral("TPV_ClaveCancelar"), hash);
    return hash;
}

QString PrecioLineaUltimos(const QString &linea)
{
    // Positions count from 0, so the price starts at the 400th character. A shorter line gives an
    // empty text.
    return linea.mid(399).trimmed();
}

bool AbrirCajon(const std::function<bool()> &imprimir)
{
    bool impreso = false;
    ModGlobal::Trampa t = ModGlobal::Trampa::silenciosa(QStringLiteral("MnuComprobante6_Click"));
    t.paso([&] { impreso = imprimir && imprimir(); });
    // A separate step after the printing, so the opening is recorded even when the printing
    // failed. The last argument carries that outcome, true when nothing was printed.
    t.paso([&] {
        ModGlobal::RegistraAccionComprobante(QStringLiteral("APMC"), QString(), QStringLiteral("0"), true,
                                             false, false, QStringLiteral("APERTURA  MANUAL DE CAJA"),
                                             QString(), !impreso);
    });
    return impreso;
}

bool EntradaMasiva::ObtieneBorrador(AreaLineas &area, const GrillaFlex &hoja, bool codigoBarra,
                                    const PasosEntrada &pasos)
{
    // The DoEvents hook can let another click in while rows are still loading. The flag turns that
    // second entry away, and false tells the caller that nothing was started.
    if (m_enCurso)
        return false;
    m_enCurso = true;
    if (pasos.PunteroOcupado)
        pasos.PunteroOcupado(true);
    // Declared only once the flag is taken, so a refused entry never frees the flag of the run in
    // progress.
    AlSalir fin{[&] {
        if (pasos.PunteroOcupado)
            pasos.PunteroOcupado(false);
        m_enCurso = false;
    }};
    // A type mismatch skips its step; any other error asks the operator. Ignore goes on with the next
    // step (never the same one again).
    ModGlobal::Trampa t(QStringLiteral("Especial"),
                        [](const ErrorVB &e, const std::optional<QString> &rutina) {
                            if (e.Number == ErroresVB::TypeMismatch)
                                return vbIgnore;
                            return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
                        });
    GrillaFlex &g = area.MSFlexGrid2;
    int fila = 0;
    // The counter goes up before use, so the heading row 0 is skipped: with 3 rows it visits 1 and
    // 2. An empty sheet or one with only its heading does nothing.
    while (!t.abandonada() && hoja.Rows() != fila + 1 && fila + 1 < hoja.Rows()) {
        ++fila;
        QString codigo;
        QString textoCantidad;
        float cantidad = 0;
        t.paso([&] {
            const QStringList piezas = (hoja.TextMatrix(fila, ColArticulo::Codigo) + u'\t' +
                                        hoja.TextMatrix(fila, ColArticulo::Descripcion) + u'\t' +
                                        hoja.TextMatrix(fila, ColArticulo::Cantidad))
                                           .split(u'\t');
            codigo = ToziJix2::TextoCampo(piezas.value(0));
            // A quantity that cannot be read becomes 0, which is entered as "1" further down.
            cantidad = float(Regional::leerNumero(ToziJix2::TextoCampo(piezas.value(2))).value_or(0));
            textoCantidad = Regional::textoDouble(double(cantidad), 7);
        });
        if (t.abandonada())
            break;
        codigo = codigo.trimmed();
        // A blank code skips its row without ending the load, and pending events are still served.
        if (codigo.isEmpty()) {
            eventos(pasos);
            continue;
        }
        t.paso([&] {
            // Entry works on the grid's last row, so each code needs that row free. Code and
            // quantity are written before the code is validated.
            const int ultima = g.Rows() - 1;
            g.setTextMatrix(ultima, ColArticulo::Codigo, codigo);
            g.setTextMatrix(ultima, ColArticulo::Descripcion, QString());
            g.setTextMatrix(ultima, ColArticulo::Cantidad, textoCantidad);
        });
        area.mCargaAutomatica = false;
        // Stays false if the validation step fails, so the quantity editor is not opened on a row
        // that was not accepted.
        bool acepto = false;
        t.paso([&] { acepto = area.IngresaCeldaArticulo(g.Rows() - 1, ColArticulo::Codigo, codigo); });
        if (acepto && !area.mHayError) {
            t.paso([&] {
                // Column and row are set before the double click because it acts on the current
                // cell; the text can go into txtEdit2 only after that.
                g.setCol(ColArticulo::Cantidad);
                g.setRow(g.Rows() - 1);
                area.MSFlexGrid2_DblClick();
                area.txtEdit2.setText(cantidad == 0 ? QStringLiteral("1") : textoCantidad);
            });
        }
        area.mCargaAutomatica = false;
        // Outside bar code mode a new row is added even after a refused code, so the refused one
        // stays in the grid and the next goes below it.
        if (!codigoBarra)
            t.paso([&] { g.setRows(g.Rows() + 1); });
        eventos(pasos);
    }
    // True means that the load ran, even if the operator abandoned it halfway.
    return true;
}

bool EntradaMasiva::CargaQR(AreaLineas &area, const QString &texto,
                            const std::function<void(const QString &)> &concepto, const PasosEntrada &pasos)
{
    if (m_enCurso)
        return false;
    m_enCurso = true;
    AlSalir fin{[&] { m_enCurso = false; }};
    // A reader's text box ends its lines with a carriage return, a line feed or both.
    const QStringList piezas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    GrillaFlex &g = area.MSFlexGrid2;
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        if (i == 0) {
            // The first piece is never taken as an article code. It reaches concepto only with 19
            // characters or more, and untrimmed.
            if (piezas[0].size() > 18 && concepto)
                concepto(piezas[0]);
        } else {
            const QString codigo = piezas[i].trimmed();
            if (!codigo.isEmpty()) {
                const int ultima = g.Rows() - 1;
                g.setTextMatrix(ultima, ColArticulo::Codigo, codigo);
                // Stays on while the code is entered and its events are served, and goes off
                // before the next piece. ObtieneBorrador keeps it off instead.
                area.mCargaAutomatica = true;
                // The editor opens on the last row, where the code was written.
                const bool acepto = area.IngresaCeldaArticulo(ultima, ColArticulo::Codigo, codigo);
                eventos(pasos);
                area.mCargaAutomatica = false;
                // A row is added only after an accepted code, so a refused one is overwritten by
                // the next code read.
                if (acepto && !area.mHayError)
                    g.setRows(g.Rows() + 1);
            }
        }
        eventos(pasos);
    }
    return true;
}

} // namespace Ventas
