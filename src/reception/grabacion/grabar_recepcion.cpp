// The reception's save: a new or changed reception stored in one transaction (its number taken under
// the quote books' lock, its header, lines, notes, other concepts, charges, files and board row, its
// action row, its recipient under the recipients' lock and the book's counter), or a stored reception
// annulled, also in one transaction, both on the document kit's save pipeline
// (document/grabacion/grabacion_documento.h). The checks and questions come before the transaction
// opens; a failure inside it rolls everything back before the operator is told.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/sentencia_texto.h"
#include "document/grabacion/grabacion_documento.h"
#include "document/numeracion/ast.h"
#include "document/totales/modglobal_cotizacion.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <optional>
#include <QRegularExpression>

namespace Recepcion {

namespace {

const QString AvisoOperador = QStringLiteral("Aviso al operador");
const QString RutinaGrabar = QStringLiteral("ACTUALIZAR DATOS");
const QString TipoRecepcion = QStringLiteral("REC");
// The books the reception's number comes from.
const QString TipoPresupuesto = QStringLiteral("PR");
const QString Sistema = QStringLiteral("VADOZA");
// The point of sale whose receptions are numbered apart from the books.
const QString PuntoDeVentaPropio = QStringLiteral("9900");
constexpr qint64 UltimoNumero = 99999999;

// The columns the header stores as texts, with their sizes in V_MV_CPTE: a text is stored whole up
// to that size.
struct ColumnaTexto {
    const char *nombre;
    int largo;
};
constexpr ColumnaTexto ColumnasTexto[] = {
    {"LOCALIDAD", 50},
    {"NOMBRE", 100},
    {"MATRICULA", 20},
    {"TELEFONO", 50},
    {"MODELO", 50},
    {"SERIE", 50},
    {"COMENTARIOS", 255},
    {"NROORDENDETRABAJO", 13},
    {"PRCOSTO", 13},
    {"DOCUMENTONUMERO", 20},
    {"NROCOMPROBANTEASOCIADO", 50},
};
// The header boxes that hold codes of four characters, NULL when blank.
constexpr const char *CodigosONulo[] = {"IDDEPOSITO", "IDPROVINCIA", "DOCUMENTOTIPO"};
// The codes that are written even when blank.
constexpr const char *CodigosSiempre[] = {"IDCOND_CPRA_VTA", "CONDICIONIVA", "IDVENDEDOR"};
// The boxes the header does not write box by box.
constexpr const char *Omitidos[] = {"VIGENCIA",      "SUCURSAL", "NUMERO",        "LETRA",
                                    "IDCOMPLEMENTO", "CUENTA",   "SUCURSALCUENTA"};

template <std::size_t N> bool en(const char *const (&lista)[N], const QString &nombre)
{
    for (const char *n : lista)
        if (nombre == QLatin1String(n))
            return true;
    return false;
}

// The complement as a whole number (an empty box is 0); none when the box holds anything else.
std::optional<qint64> complementoEntero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression entero(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!entero.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

std::optional<QDate> fechaDe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const std::optional<QDateTime> f = Regional::leerFecha(t);
    if (!f || !f->date().isValid())
        return std::nullopt;
    return f->date();
}

// The value of a check box in its bit column.
int valorCasilla(bool marcada)
{
    return marcada ? 1 : 0;
}

// A text as an amount (blank or not a number: 0).
Valor importe(const QString &texto)
{
    return Valor(ToziJix2::TextoAImporte(texto.trimmed()));
}

// The address and postal code: trimmed, cut to their columns, apostrophes turned into blanks.
QString sinApostrofes(const QString &texto, int largo)
{
    QString r = ToziJix2::CortaTexto(texto.trimmed(), largo).replace(u'\'', u' ');
    // An empty text, never NULL.
    return r.isNull() ? QStringLiteral("") : r;
}

using Documento::FallaGrabacion;
using Documento::registrarFalla;

} // namespace

// ---- Steps of the script ------------------------------------------------------------------------

void EstadoRecepcion::ArmaSentenciasBorrado()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const Valor tc(k.TC), id(k.IdComprobante.trimmed()), comp(*complementoEntero(k.IdComplemento));
    const QString clave = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
    mGuion << ADODB::Sentencia{QStringLiteral("DELETE FROM V_MV_CPTETAREAS") + clave, {tc, id, comp}};
    mGuion << ADODB::Sentencia{QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS") + clave, {tc, id, comp}};
    mGuion << ADODB::Sentencia{QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV") + clave +
                                   QStringLiteral(" AND TIPO_OBS IN ('EN', 'PP')"),
                               {tc, id, comp}};
    mGuion << ADODB::Sentencia{QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV") + clave +
                                   QStringLiteral(" AND TIPO_OBS = 'OC'"),
                               {tc, id, comp}};
    mGuion << ADODB::Sentencia{QStringLiteral("DELETE FROM V_MV_CPTE") + clave,
                               {Valor(TipoRecepcion), Valor(k.IdComprobante), comp}};
}

void EstadoRecepcion::ArmaSentenciaEncabezado()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    FilaSql f;
    f.valor("TC", Valor(k.TC));
    f.valor("IdComprobante", Valor(k.IdComprobante));
    f.valor("IdComplemento", Valor(*complementoEntero(k.IdComplemento)));
    f.textoONulo(QStringLiteral("CUENTA"), Texto(QStringLiteral("CUENTA")).trimmed());
    f.valor("SUCURSALCUENTA",
            Valor(ToziJix2::TextoAEntero(Texto(QStringLiteral("SUCURSALCUENTA")).trimmed())));

    for (const CampoRecepcion &caja : txtfields) {
        const QString nombre = caja.DataField.trimmed().toUpper();
        const QString texto = caja.Text.trimmed();
        if (en(Omitidos, nombre))
            continue;
        if (nombre == u"CLASEPR") {
            f.valor("CLASEPRECIO", texto.isEmpty() ? Valor::Null() : importe(texto));
        } else if (nombre == u"IDLISTA") {
            f.valor("IDLISTA", texto.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(texto)));
        } else if (nombre == u"DOMICILIO") {
            f.valor("DOMICILIO", Valor(sinApostrofes(caja.Text, 50)));
        } else if (nombre == u"CODIGOPOSTAL") {
            f.valor("CodigoPostal", Valor(sinApostrofes(caja.Text, 7)));
        } else if (nombre == u"IDMOTIVOVTA") {
            if (!texto.isEmpty())
                f.valor("IDMOTIVOCPRAVTA", Valor(ToziJix2::CodigoFormateado(texto)));
        } else if (en(CodigosSiempre, nombre)) {
            f.valor(caja.DataField.trimmed(), Valor(ToziJix2::CodigoFormateado(texto)));
        } else if (en(CodigosONulo, nombre)) {
            f.valor(caja.DataField.trimmed(),
                    texto.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(texto)));
        } else if (nombre == u"FECHA") {
            const std::optional<QDate> fecha = fechaDe(texto);
            if (!fecha)
                throw ErrorVB(13, QStringLiteral("La Fecha Ingresada no es válida!!!"),
                              QStringLiteral("FrmMvRec"));
            f.valor(caja.DataField.trimmed(), Valor(*fecha));
        } else if (nombre == u"PORCRECARGO" || caja.MaxLength == 0) {
            f.valor(caja.DataField.trimmed(), importe(texto));
        } else {
            int largo = caja.MaxLength;
            for (const ColumnaTexto &c : ColumnasTexto)
                if (nombre == QLatin1String(c.nombre))
                    largo = c.largo;
            f.textoONulo(caja.DataField.trimmed(), ToziJix2::CortaTexto(texto, largo));
        }
    }

    const clsTotales &t = mTotales();
    f.valor("ImporteServicios", Valor(t.mServiciosSinIVA));
    f.valor("ImporteInsumos", Valor(t.mRepuestosSinIVA));
    f.valor("ImporteOtrosConceptos", Valor(t.mOtrosSinIVA));
    f.valor("Importe", Valor(t.mTotal));
    // The net after the discounts, as the VAT book carries it; the subtotals above are before them.
    f.valor("Importe_S_IVA", Valor(t.mNetoGravado + t.mNetoNoGravado));
    f.valor("AlicIva", importe(t.mAlicIVA));
    f.valor("AlicIvaRec", importe(t.mAlicIVARec));
    f.valor("ImporteIVA", Valor(t.mImporteIVA));
    f.valor("ImporteIvaRec", Valor(t.mImporteIVARec));
    f.valor("AlicIva2", importe(t.mAlicIVA2));
    f.valor("ImporteIVA2", Valor(t.mImporteIVA2));
    f.valor("importeImpuestosInternos", Valor(t.mImpuestoInterno));
    f.valor("NetoGravado", Valor(t.mNetoGravado));
    f.valor("NetoNoGravado", Valor(t.mNetoNoGravado));

    const struct {
        double porcentaje;
        Moneda importe;
    } descuentos[] = {{t.mDescuento, t.mImporteDescuento},
                      {t.mDescuento1, t.mImporteDescuento1},
                      {t.mDescuento2, t.mImporteDescuento2},
                      {t.mDescuento3, t.mImporteDescuento3}};
    for (int i = 0; i < 4; ++i) {
        if (descuentos[i].porcentaje == 0)
            continue;
        f.valor(QStringLiteral("PorcDescuento%1").arg(i + 1), Valor(descuentos[i].porcentaje));
        f.valor(QStringLiteral("ImpDescuento%1").arg(i + 1), Valor(descuentos[i].importe));
    }

    const std::optional<QDate> fecha = fechaDe(Texto(QStringLiteral("FECHA")));
    if (!fecha)
        throw ErrorVB(13, QStringLiteral("La Fecha Ingresada no es válida!!!"), QStringLiteral("FrmMvRec"));
    const qint64 dias = qint64(Valor::Val(Texto(QStringLiteral("Vigencia")).trimmed()));
    f.valor("FechaEstFin", Valor(fecha->addDays(dias)));
    if (mNPSinAprobar)
        f.valor("APROBADO", Valor(1));
    f.valor("idTecnico", Valor::Null());
    f.valor("ExentoIvaServicios", Valor(valorCasilla(ChkServiciosExentos)));
    f.valor("ExentoIvaArticulos", Valor(valorCasilla(ChkInsumosExentos)));
    f.valor("ExentoIvaotros", Valor(valorCasilla(ChkOtrosExentos)));
    f.valor("Complementario", Valor(valorCasilla(ChkComplementario)));

    if (CmbMoneda.Visible) {
        QString moneda = QString::number(CmbMoneda.ListIndex + 1);
        QString fechaTexto = Texto(QStringLiteral("fecha"));
        f.valor("Moneda", Valor(ToziJix2::CodigoFormateado(moneda)));
        f.valor("Cotizacion", Valor(ModGlobal::ObtieneCotizacion(moneda, fechaTexto)));
    }

    f.valor("UNEGOCIO", Valor(ToziJix2::CodigoFormateado(ModGlobal::gUnidadNegocio)));
    f.valor("UNEGOCIO_DESTINO", Valor(ToziJix2::CodigoFormateado(ModGlobal::gUnidadNegocio.trimmed())));
    f.valor("SUCURSAL", Valor(k.IdComprobante.mid(0, 4)));
    f.valor("NUMERO", Valor(k.IdComprobante.mid(4, 8)));
    f.valor("LETRA", Valor(k.IdComprobante.mid(12, 1)));
    mGuion << f.insercion(QStringLiteral("V_MV_CPTE"));
}

void EstadoRecepcion::ArmaSentenciaAcciones()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    ADODB::Sentencia accion = mCmnCptes().SentenciaBuchon(k.TC, k.IdComprobante, k.IdComplemento, mAlta,
                                                          mModificacion, QString(), QString());
    if (accion.texto.trimmed().isEmpty())
        throw ErrorVB(5, QStringLiteral("No se pudo armar el registro de acciones del comprobante"),
                      QStringLiteral("FrmMvRec"));
    mGuion << std::move(accion);
}

// The save's statements with their values written in: a record to read, never to run.
QString EstadoRecepcion::ArmaLoteGrabacion() const
{
    return TextoGuion(mGuion, QStringLiteral("\r\r"));
}

// ---- The save -------------------------------------------------------------------------------------

namespace {

// One save of the form: the steps in order over the form's working state.
class Grabacion {
public:
    explicit Grabacion(EstadoRecepcion &estado) : f(estado), db(gDB_Dll()) {}

    void ejecutar()
    {
        f.mNumeroOcupado = false;
        if (!f.mAlta && !f.mModificacion && !f.mBaja)
            return;
        if (!preparar())
            return;
        if (f.mBaja) {
            anular();
            return;
        }
        if (!armar())
            return;
        if (guardar())
            trasConfirmar();
    }

private:
    // ---- Before the transaction: checks, currency, associated number ----------------------------

    bool preparar()
    {
        EstadoRecepcion::ClaveGrabacion &k = f.mClaveGrabacion;
        QString asociado;
        ModGlobal::Trampa t(RutinaGrabar);
        const bool clave = t.paso([&] {
            k.TC = TipoRecepcion;
            k.IdComprobante = f.Texto(QStringLiteral("SUCURSAL")) + f.Texto(QStringLiteral("NUMERO")) +
                              f.Texto(QStringLiteral("LETRA"));
            k.IdComplemento = f.Texto(QStringLiteral("IDCOMPLEMENTO"));
        });
        if (!clave)
            return detener();
        if (!complementoEntero(k.IdComplemento))
            return rechazar(QStringLiteral("El complemento del comprobante (") + k.IdComplemento.trimmed() +
                            QStringLiteral(") debe ser un número entero."));
        if (!f.mBaja && !fechaDe(f.Texto(QStringLiteral("Fecha"))))
            return rechazar(QStringLiteral("La Fecha Ingresada no es válida!!!"));
        t.paso([&] {
            if (!ModGlobal::gUsaMultilesMonedas)
                return;
            QString codigo = QString::number(f.CmbMoneda.ListIndex + 1);
            QString fecha = f.Texto(QStringLiteral("fecha"));
            Moneda cotizacion = ModGlobal::ObtieneCotizacion(codigo, fecha);
            if (cotizacion == Moneda())
                cotizacion = Moneda(1);
            f.mMonedaCpte = QString::number(f.CmbMoneda.ListIndex + 1);
            f.mCotizacion = cotizacion;
        });
        bool existePresupuesto = false;
        t.paso([&] {
            asociado = f.Texto(QStringLiteral("NROCOMPROBANTEASOCIADO"));
            if (asociado.trimmed().isEmpty() || !f.mRecMismaNumeracion)
                return;
            CampoRecepcion &suc = f.Campo(QStringLiteral("SUCURSAL"));
            CampoRecepcion &nro = f.Campo(QStringLiteral("NUMERO"));
            CampoRecepcion &letra = f.Campo(QStringLiteral("LETRA"));
            suc.Text = asociado.mid(0, 4);
            nro.Text = asociado.mid(4, 8);
            letra.Text = asociado.mid(12, 1);
            suc.Enabled = nro.Enabled = letra.Enabled = false;
            auto rs = db.gCnn().Execute(
                QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
                {Valor(TipoPresupuesto), Valor(asociado)});
            existePresupuesto = rs && !rs->Eof();
        });
        if (t.abandonada())
            return detener();
        if (existePresupuesto) {
            Dialogos::MsgBox(QStringLiteral("El PR ") + asociado +
                                 QStringLiteral(" YA EXISTE, NO SE PUEDE MANTENER LA MISMA NUMERACION QUE LA "
                                                "RECEPCION\r\nDeberá renumerar la REC o el PR"),
                             vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador"));
            return detener();
        }
        m_asociado = asociado.trimmed();
        return true;
    }

    // Whether the reception takes its number from the books inside the transaction: a new one, on a
    // form not opened for changes, without an associated number, of a point of sale numbered by them.
    bool tomaNumero() const
    {
        return f.mAlta && !f.PEsModificacionCpte && m_asociado.isEmpty() &&
               ToziJix2::RellenaCeros(f.mClaveGrabacion.IdComprobante.left(4), 4) != PuntoDeVentaPropio;
    }

    // The script built with the key as it stands, under the trap; nothing is written yet.
    bool armar()
    {
        ModGlobal::Trampa t(RutinaGrabar);
        bool seguir = true;
        // A script built only in part is never run, whatever the answer to its error.
        if (!t.paso([&] { seguir = filas(); }) || !seguir)
            return detener();
        return true;
    }

    // The statements of the reception's rows but its recipient, which is drawn inside the
    // transaction; false when a step refused (the operator was told).
    bool filas()
    {
        f.mGuion.clear();
        if (f.mModificacion)
            f.ArmaSentenciasBorrado();
        f.ArmaSentenciaEncabezado();
        if (!f.ArmaSentenciasInsumos() || !f.ArmaSentenciasTareas() || !f.ArmaSentenciasObservaciones() ||
            !f.ArmaSentenciasOtrosConceptos())
            return false;
        f.ArmaSentenciaAcciones();
        if (!f.ArmaSentenciasCargosReales())
            return false;
        f.ArmaSentenciasDocumentos();
        f.ArmaSentenciaTablero();
        return true;
    }

    // The recipient, under the recipients' lock: a new code drawn by one workstation is never drawn
    // by another before it commits.
    void remitente()
    {
        db.gCnn().bloquearClave(QStringLiteral("MA_DESTINATARIOS"));
        f.ActualizaRemitente(f.mGuion);
    }

    // ---- The transaction -------------------------------------------------------------------------

    // The number, the rows and the counter in one transaction on the document kit's pipeline; true
    // when it was committed. A failure is rolled back before fallo sees it.
    bool guardar()
    {
        Documento::GrabacionDocumento p(db);
        p.porSentencia = false;
        p.armar = [this, &p] {
            if (tomaNumero() && !numerar())
                return parar(p);
            remitente();
            if ((tomaNumero() || registraNumero()) && !registrarContador())
                return parar(p);
            if (!m_asociado.isEmpty())
                f.mGuion << ADODB::Sentencia{
                    QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, PRVENTA = ? WHERE TC = ? AND "
                                   "IDCOMPROBANTE = ?"),
                    {Valor(f.mClaveGrabacion.IdComprobante), Valor(TipoRecepcion), Valor(m_asociado)}};
            p.guion = f.mGuion;
            return true;
        };
        p.alFallar = [this](const FallaGrabacion &falla) { fallo(falla); };
        return p.ejecutar();
    }

    // The number under the books' lock, first thing in the transaction; then the script carries it.
    // False with m_numero set when the books refuse.
    bool numerar()
    {
        EstadoRecepcion::ClaveGrabacion &k = f.mClaveGrabacion;
        m_mostrado = k.IdComprobante;
        ast::NumeroAsignado n =
            ast::AsignaNumeroComprobante(TipoPresupuesto, f.Texto(QStringLiteral("SUCURSAL")),
                                         f.Texto(QStringLiteral("NUMERO")), f.Texto(QStringLiteral("LETRA")),
                                         ModGlobal::gUnidadNegocio, f.Texto(QStringLiteral("Fecha")), db);
        if (!n.ok) {
            m_numero = n;
            return false;
        }
        // After the operator accepted a new number, the numbers other programs stored meanwhile are
        // passed over.
        if (!f.mClaveOcupada.isEmpty())
            while (recepcionGuardada(n.Sucursal + n.Numero + n.Letra)) {
                const qint64 siguiente = n.Numero.toLongLong() + 1;
                QString letra = n.Letra, mensaje;
                if (siguiente > UltimoNumero ||
                    !ast::ValidaNumeroComprobante(TipoPresupuesto, n.Sucursal, QString::number(siguiente),
                                                  letra, mensaje, QString(), db)) {
                    n.ok = false;
                    n.agotado = mensaje.isEmpty();
                    n.Mensaje = mensaje;
                    m_numero = n;
                    return false;
                }
                n.Numero = QStringLiteral("%1").arg(siguiente, 8, 10, QChar(u'0'));
            }
        m_numero = n;
        const QString id = n.Sucursal + n.Numero + n.Letra;
        if (id != k.IdComprobante) {
            k.IdComprobante = id;
            // Built again under the number taken: the same steps, nothing asked.
            if (!filas())
                throw ErrorVB(5, QStringLiteral("No se pudo armar la grabación con el número asignado"),
                              QStringLiteral("FrmMvRec"));
        }
        return true;
    }

    // A new reception that keeps its number, on a form not opened for changes, still records it in
    // its book (a book of another point of sale records nothing; a counter never goes down).
    bool registraNumero() const { return f.mAlta && !f.PEsModificacionCpte; }

    // The statements that record the number used in its book, after the rows.
    bool registrarContador()
    {
        const QString id = f.mClaveGrabacion.IdComprobante;
        QString letra = id.mid(12, 1), aviso;
        ADODB::Guion contador;
        if (ast::ActualizaUltimoNumero(TipoPresupuesto, Sistema, id.mid(0, 4),
                                       QString::number(qint64(Valor::Val(id.mid(4, 8))) + 1), letra, contador,
                                       false, false, &aviso, db) == ast::Registro::Fallido) {
            m_numero.ok = false;
            m_numero.Mensaje =
                aviso.trimmed().isEmpty()
                    ? QStringLiteral("Error en grabacion del Comprobante, no se pudo registrar el "
                                     "numero en el talonario")
                    : aviso;
            return false;
        }
        f.mGuion << contador;
        return true;
    }

    bool recepcionGuardada(const QString &id)
    {
        auto rs = db.gCnn().Execute(
            QStringLiteral(
                "SELECT TOP 1 ID FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?"),
            {Valor(TipoRecepcion), Valor(id), Valor(*complementoEntero(f.mClaveGrabacion.IdComplemento))});
        return rs && !rs->Eof();
    }

    // The books refused the number: everything rolled back, then the operator told.
    bool parar(Documento::GrabacionDocumento &p)
    {
        const auto callada = db.tomarFallaEnTransaccion();
        p.deshacer();
        f.mError = true;
        if (callada) {
            FallaGrabacion falla;
            falla.nativo = callada->Number;
            falla.descripcion = callada->Description;
            fallo(falla);
            return false;
        }
        m_numero.avisar(TipoPresupuesto);
        return false;
    }

    // A failed transaction, already rolled back: a key another program stored first asks for a new
    // number; any other failure is shown. Both are recorded.
    void fallo(const FallaGrabacion &falla)
    {
        const QString lote = f.ArmaLoteGrabacion();
        if (ADODB::Errores::EsClaveDuplicada(falla.nativo) && !f.mModificacion) {
            registrarFalla(lote, falla.nativo, falla.descripcion);
            preguntarNuevoNumero();
            return;
        }
        f.mError = true;
        Dialogos::MsgBox(falla.descripcion, vbCritical + vbOKOnly, AvisoOperador);
        registrarFalla(lote, falla.nativo, falla.descripcion);
    }

    void preguntarNuevoNumero()
    {
        const EstadoRecepcion::ClaveGrabacion &k = f.mClaveGrabacion;
        QString pc, usuario;
        try {
            auto rs =
                db.gCnn().Execute(QStringLiteral("SELECT TOP 1 PC, USUARIO FROM V_MV_CPTEACCIONES WHERE "
                                                 "LTRIM(RTRIM(IDCOMPROBANTE)) = ? AND TC = ? ORDER BY ID"),
                                  {Valor(k.IdComprobante.trimmed()), Valor(k.TC)});
            if (rs && !rs->Eof()) {
                pc = rs->Fields(0).Value().textoNoNulo().trimmed();
                usuario = rs->Fields(1).Value().textoNoNulo().trimmed();
            }
        } catch (const ErrorVB &) {
            // Who updated it is only told: an unread terminal and user stay blank in the notice.
        }
        const int r =
            Dialogos::MsgBox(QStringLiteral("La Terminal: ") + pc + QStringLiteral(", Usuario (") + usuario +
                                 QStringLiteral(") Actualizó el comprobante: (") + k.IdComprobante +
                                 QStringLiteral(") desea que el sistema Cambie Automaticamente el Número "),
                             vbYesNo + vbQuestion, QStringLiteral("Aviso al Operador"));
        if (r == vbYes) {
            f.mNumeroOcupado = true;
            f.mClaveOcupada = k.IdComprobante;
        } else {
            f.mError = true;
        }
    }

    // ---- After the commit --------------------------------------------------------------------------

    void trasConfirmar()
    {
        f.mClaveOcupada.clear();
        if (m_numero.ok) {
            const ast::NumeroAsignado &n = m_numero;
            f.Texto(QStringLiteral("SUCURSAL")) = n.Sucursal;
            f.Texto(QStringLiteral("NUMERO")) = n.Numero;
            f.Texto(QStringLiteral("LETRA")) = n.Letra;
            if (n.Sucursal + n.Numero + n.Letra != m_mostrado)
                Dialogos::MsgBox(QStringLiteral("El numero asignado es: ") + n.Sucursal + u'-' + n.Numero +
                                     u' ' + n.Letra,
                                 vbInformation + vbOKOnly, AvisoOperador);
            n.avisar(TipoPresupuesto);
        }
        try {
            f.TrasGrabar();
        } catch (const ModGlobal::InterrupcionDePrograma &) {
            throw;
        } catch (...) {
            // TrasGrabar tells each step's failure itself; the reception is stored either way.
        }
        f.mError = false;
    }

    // ---- The annulment -----------------------------------------------------------------------------

    void anular()
    {
        const int r = Dialogos::MsgBox(QStringLiteral("¿Realmente desea anular este comprobante?"),
                                       vbYesNo + vbQuestion, AvisoOperador);
        if (r != vbYes) {
            Dialogos::MsgBox(QStringLiteral("El Comprobante no fue anulado"), vbInformation + vbOKOnly,
                             AvisoOperador);
            return;
        }
        const EstadoRecepcion::ClaveGrabacion &k = f.mClaveGrabacion;
        f.mGuion.clear();
        f.mGuion << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(k.TC), Valor(k.IdComprobante)}};
        f.mGuion << ADODB::Sentencia{
            QStringLiteral("DELETE FROM V_MV_CREALES_APLICACION WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(k.TC), Valor(k.IdComprobante)}};
        ModGlobal::Trampa t(RutinaGrabar);
        t.paso([&] { f.ArmaSentenciaAcciones(); });
        if (t.abandonada()) {
            detener();
            return;
        }
        Documento::GrabacionDocumento p(db);
        p.porSentencia = false;
        p.guion = f.mGuion;
        p.otrasFallas = false;
        p.alFallar = [this](const FallaGrabacion &falla) {
            f.mError = true;
            Dialogos::MsgBox(falla.descripcion, vbCritical + vbOKOnly, AvisoOperador);
            registrarFalla(f.ArmaLoteGrabacion(), falla.nativo, falla.descripcion);
        };
        if (!p.ejecutar())
            return;
        Dialogos::MsgBox(QStringLiteral("El Comprobante fue anulado con éxito"), vbInformation + vbOKOnly,
                         AvisoOperador);
    }

    // ---- Ends ----------------------------------------------------------------------------------------

    bool detener()
    {
        f.mError = true;
        return false;
    }

    bool rechazar(const QString &mensaje)
    {
        Dialogos::MsgBox(mensaje, vbCritical + vbOKOnly, AvisoOperador);
        return detener();
    }

    EstadoRecepcion &f;
    DB_Dll &db;
    QString m_asociado;
    QString m_mostrado;
    ast::NumeroAsignado m_numero;
};

} // namespace

qint64 EstadoRecepcion::ComplementoGrabacion() const
{
    return complementoEntero(mClaveGrabacion.IdComplemento).value_or(0);
}

void EstadoRecepcion::ActualizarDatos()
{
    Grabacion(*this).ejecutar();
}

} // namespace Recepcion
