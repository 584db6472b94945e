// ClsCmnCptes: the stock movements of a document. ActualizaStock walks the document's article lines, expands
// each line into its entries (one per lot, serial number or size) and writes one V_MV_STOCK row per
// entry, either as statements for the caller's save script or at once in one transaction. The
// warehouse, motive and origin arguments stay plain values while the rows are built; every value is
// bound to its statement's markers.

#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/clscmncptes_descarga.h"
#include "document/stock/forma_codigo.h"
#include "document/stock/modglobal_despachos.h"

#include "document/servicios/textos_documento.h"
#include "platform/regional.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/avisoprogreso.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <cmath>
#include <limits>
#include <optional>
#include <QHash>
#include <QSet>

using ClsCmnCptesInterno::esSi;

namespace {

const QString ElDelGrid = QStringLiteral("ELDELGRID");
constexpr QChar Marca255 = QChar(u'\u00FF');
constexpr int AnchoLote = 25;

using TextosDocumento::igual;

// An amount as a row takes it: a line's number, or a number, to four decimals.
Valor importe(const NumeroStock &n)
{
    return Valor(n.importe());
}
Valor importe(double n)
{
    return Valor(Valor(n).CCur());
}
Valor importe(Moneda n)
{
    return Valor(n);
}

// A warehouse, motive or origin argument: no value (NULL), taken from each grid line, or a code.
struct Clave {
    enum Tipo { Nulo, Grilla, Codigo } tipo = Nulo;
    QString valor;

    static Clave codigo(const QString &v) { return {Codigo, v}; }
    // The argument as the callers get it back, in the form they give it: blank for none, the
    // grid's marker or the code.
    QString texto() const { return tipo == Nulo ? QString() : tipo == Grilla ? ElDelGrid : valor; }
    // The value a row stores: Null, the grid's marker or the code.
    Valor enlazado() const
    {
        return tipo == Nulo ? Valor::Null() : Valor(tipo == Grilla ? ElDelGrid : valor);
    }
};

// A lot or serial number in its stored form.
QString formaLote(const QString &t)
{
    return ToziJix2::FormaCodigo(t.trimmed(), AnchoLote);
}

// The text before the first CHR(255) (the whole text without one), and the text after it.
QString antesDe255(const QString &t)
{
    const qsizetype i = t.indexOf(Marca255);
    return i < 0 ? t : t.left(i);
}
QString despuesDe255(const QString &t)
{
    const qsizetype i = t.indexOf(Marca255);
    return i < 0 ? QString() : t.mid(i + 1);
}

// One lot or serial number as written: Null when blank; the first 25 characters of a longer one.
Valor valorLote(const QString &lote)
{
    if (lote.trimmed().isEmpty())
        return Valor::Null();
    return Valor(lote.trimmed().size() > AnchoLote ? ToziJix2::CortaTexto(lote, AnchoLote) : lote);
}

struct Entrada {
    QString lote;
    QString serie;
    double cantidad = 0;
};

class Actualizacion {
public:
    Actualizacion(ClsCmnCptes &cptes, ClsCmnCptes::ArgumentosStock &a)
        : m_cptes(cptes), m_a(a), m_db(gDB_Dll()),
          m_trampa(QStringLiteral("ActualizaStock"),
                   [this](const ErrorVB &e, const std::optional<QString> &rutina) {
                       AvisosProgreso::actual().CartelCerrar();
                       return int(m_db.TratamientoErrores(e, std::nullopt, rutina));
                   })
    {
        m_trampa.transaccionAbierta(m_db.gCnn());
    }

    void correr();

private:
    void aviso(const QString &mensaje, const QString &titulo, int icono)
    {
        if (m_a.Aviso)
            m_a.Aviso(mensaje, titulo, icono);
        else
            Dialogos::MsgBox(mensaje, vbOKOnly + icono, titulo);
    }
    // Runs a step through the trap; false once the update has ended.
    bool paso(const std::function<void()> &accion)
    {
        if (m_fin)
            return false;
        m_trampa.paso(accion);
        if (m_trampa.abandonada())
            terminarConError();
        return !m_fin;
    }
    void terminarConError()
    {
        m_a.HayError = true;
        m_fin = true;
    }
    void inicio();
    void recepcionOrdenDeCompra();
    void pasadas();
    // The production input discharge after the passes: once, and again with the sign inverted for a
    // transfer.
    void descargarInsumos();
    void linea(LineaStock &l, int pasada, int signo);
    // Sets the entry of position j; false when the entry is skipped.
    bool expandir(LineaStock &l, int j, int signo, Entrada &e);
    void escribirFila(LineaStock &l, int pasada, int signo, std::int32_t entradas, Entrada &e);
    // The supplier account of an article (its CUENTAPROVEEDOR, trimmed; "NULL" when empty).
    QString cuentaProveedor(const QString &articulo25);
    // The cost stored for an article whose code is exactly articulo25, as text ("" without a row).
    QString costoArticulo(const QString &articulo25);
    // Reads, once, the account and cost of every article the lines name.
    void leerArticulos();
    // Appends the statements to the script, or runs them (a database error ends the update).
    void emitir(const ADODB::Guion &sentencias);
    // The accounting entry of the document (SoloRegistro 0) or of one line's row; a refused entry ends
    // the update with an error.
    ADODB::Guion asiento(std::int16_t tipoMov, int fila);
    std::int16_t claseDeMovimiento();
    void leerDespachos();
    void devolverArgumentos();

    ClsCmnCptes &m_cptes;
    ClsCmnCptes::ArgumentosStock &m_a;
    DB_Dll &m_db;
    ModGlobal::TrampaErrores m_trampa;
    std::optional<ADODB::Transaccion> m_transaccion;
    bool m_fin = false;

    // Settings and flags of the start.
    bool m_ingresoAutomatico = false, m_ingresoAutomaticoOP = false, m_confirmaUDEquiv = false;
    bool m_esOP = false, m_tieneSPNL = false, m_irObligatorio = false, m_esCompras = false;
    bool m_comodato = false;
    // The settings read at the start; ajuste() reads one of them on its own when that read failed.
    QHash<QString, QString> m_ajustes;
    QString ajuste(const char *clave) const
    {
        return ModGlobal::CfgDe(m_ajustes, QString::fromLatin1(clave));
    }
    QDateTime m_fecha;
    std::int32_t m_complemento = 0;
    QString m_tc; // the type in its stored form
    Clave m_tcOrigen, m_cpteOrigen, m_deposito, m_depositoDestino, m_motivo;
    std::int16_t m_signo = -1;
    int m_pasadas = 1;
    double m_secuencia = 0;
    // Customs data of the lots (case-folded lot -> controlled by, origin), read once for every lot
    // the lines' lists name.
    QHash<QString, std::pair<QString, QString>> m_despachos;
    bool m_despachosLeidos = false;
    // Rows (the lines' fila) whose accounting entry was already posted (execute mode posts each row once).
    QSet<int> m_filasConAsiento;
    // The supplier account and cost of the lines' articles, read in one query the first time a line
    // asks: by trimmed code (the account's look-up) and by stored code (the cost's), each also by its
    // case-folded form for engines that compare codes without case. After a complete read a code
    // not found has no article row; if the read failed, each line looks its article up on its own.
    struct DatosArticulo {
        QString cuenta, costo;
    };
    QHash<QString, DatosArticulo> m_porCodigo, m_porCodigoPlegado, m_porId, m_porIdPlegado;
    bool m_articulosLeidos = false, m_articulosCompletos = false;

    // The current line.
    bool m_talle = false, m_serie = false, m_lote = false, m_perecedero = false;
    bool m_pideSerie = false;
};

void Actualizacion::correr()
{
    m_a.HayError = false;
    if (ModGlobal::gUnidadNegocio.trimmed().isEmpty()) {
        aviso(QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO\r\nVerifique si el usuario tiene "
                             "asignado una unidad de negocio"),
              QStringLiteral("Atencion!"), vbCritical);
        m_a.HayError = true;
        return;
    }
    if (!m_a.GeneraSentenciaSQL)
        paso([&] { m_transaccion.emplace(m_db.gCnn()); });
    inicio();
    pasadas();
    descargarInsumos();
    if (!m_fin && m_a.GeneraSentenciaSQL) {
        ADODB::Guion entrada;
        paso([&] { entrada = asiento(claseDeMovimiento(), 0); });
        if (!m_fin)
            m_a.Sentencias << entrada;
    }
    if (!m_fin && m_transaccion) {
        paso([&] { m_transaccion->commit(); });
    }
    m_transaccion.reset(); // rolls back unless committed
    if (m_a.MuestraCartel)
        AvisosProgreso::actual().CartelCerrar();
    devolverArgumentos();
}

void Actualizacion::inicio()
{
    // The header date and the complement: nothing is written without them.
    bool datos = false;
    if (!paso([&] {
            const auto f = Regional::leerFecha(m_a.fecha.trimmed());
            if (!f)
                throw ErrorVB(13, QStringLiteral("La fecha del comprobante no es válida: ") + m_a.fecha);
            const auto c = ClsCmnCptesInterno::complementoEntero(m_a.IdComplemento);
            if (!c)
                throw ErrorVB(13, QStringLiteral("El complemento del comprobante no es un número: ") +
                                      m_a.IdComplemento);
            m_fecha = *f;
            m_complemento = *c;
            datos = true;
        }))
        return;
    if (!datos) { // ignored: there is still no date to write
        terminarConError();
        return;
    }
    // The settings of the update, read together (each one on its own if that read fails).
    m_ajustes = ModGlobal::CfgVarios(
        {QStringLiteral("AsignacionAutomaticaDeLoteING"), QStringLiteral("AsignacionAutomaticaDeLoteINGOP"),
         QStringLiteral("ConfirmaUDEquiv"), QStringLiteral("IR_Oblig"), QStringLiteral("DepositoDefault"),
         QStringLiteral("MotivoStockDefault"), QStringLiteral("CargaInsumosProduccion"),
         QStringLiteral("DescargaInsumosProduccion")});
    paso([&] {
        m_ingresoAutomatico = esSi(ajuste("AsignacionAutomaticaDeLoteING").trimmed());
        m_ingresoAutomaticoOP = esSi(ajuste("AsignacionAutomaticaDeLoteINGOP").trimmed());
        m_confirmaUDEquiv = esSi(ajuste("ConfirmaUDEquiv").trimmed());
    });
    paso([&] {
        if (m_a.MuestraCartel)
            AvisosProgreso::actual().CartelInicio(QStringLiteral("Grabando Stock...."), false);
    });
    m_tc = ToziJix2::CodigoTipoComprobante(m_a.TC);
    m_esOP = igual(m_a.TC.trimmed(), QStringLiteral("OP"));
    paso([&] {
        if (m_esOP)
            m_tieneSPNL = m_cptes.TieneSPNL(m_a.TC, m_a.SucNroLetra);
    });
    // The origin: taken from each line, none, or the code given.
    const auto origen = [](const QString &arg, bool tipo) {
        const QString t = arg.trimmed();
        if (igual(t, ElDelGrid))
            return Clave{Clave::Grilla, {}};
        if (t.isEmpty())
            return Clave{};
        return Clave::codigo(tipo ? ToziJix2::CodigoTipoComprobante(t) : arg);
    };
    m_tcOrigen = origen(m_a.TcOrigen, true);
    m_cpteOrigen = origen(m_a.ComprobanteOrigen, false);
    paso([&] {
        const QString ir = ajuste("IR_Oblig").trimmed();
        m_irObligatorio = !ir.isEmpty() && !igual(ir, QStringLiteral("NO"));
    });
    paso([&] { recepcionOrdenDeCompra(); });
    paso([&] {
        if (m_a.SignoRemota != 0) {
            m_signo = m_a.SignoRemota;
        } else {
            bool sinSigno = false;
            m_signo = m_cptes.ObtieneSignoComprobante(m_a.TC, false, &sinSigno);
            if (sinSigno) { // the type is not there, or its lookup failed: told already
                terminarConError();
                return;
            }
        }
        if (m_signo == 0)
            m_signo = -1;
    });
    paso([&] {
        if (((m_esOP && m_ingresoAutomaticoOP) || m_ingresoAutomatico) && m_signo == 1)
            m_a.LoteFijo = m_cptes.ObtieneLoteAutomatico();
    });
    paso([&] {
        const Valor sistema = m_db.DatosTabla(QStringLiteral("V_TA_CPTE"), m_tc, QStringLiteral("SISTEMA"),
                                              QStringLiteral("Codigo"));
        m_esCompras = igual(sistema.textoNoNulo().trimmed(), QStringLiteral("COMPRAS"));
    });
    paso([&] {
        const QString d = m_a.IdDeposito.trimmed();
        if (igual(d, ElDelGrid))
            m_deposito = Clave{Clave::Grilla, {}};
        else if (!d.isEmpty())
            m_deposito = Clave::codigo(ToziJix2::CodigoFormateado(d, 4));
        else
            m_deposito = Clave::codigo(ToziJix2::CodigoFormateado(ajuste("DepositoDefault").trimmed(), 4));
    });
    paso([&] {
        const QString m = m_a.IdMotivoStock.trimmed();
        if (igual(m, ElDelGrid))
            m_motivo = Clave{Clave::Grilla, {}};
        else if (!m.isEmpty())
            m_motivo = Clave::codigo(ToziJix2::CodigoFormateado(m, 4));
        else
            m_motivo = Clave::codigo(ToziJix2::CodigoFormateado(ajuste("MotivoStockDefault").trimmed(), 4));
    });
    const QString destino = m_a.IdDepositoDestino.trimmed();
    m_depositoDestino = destino.isEmpty() ? Clave{} : Clave::codigo(ToziJix2::CodigoFormateado(destino, 4));
    m_pasadas = (m_a.EsTransferencia || m_esOP) ? 2 : 1;
    if (m_esOP && m_tieneSPNL)
        m_pasadas = 1;
    m_secuencia = m_a.SecuenciaFija > 0 ? double(m_a.SecuenciaFija) : 0.0;
    paso([&] {
        if (!m_esOP)
            return;
        m_depositoDestino = m_deposito;
        ADODB::Recordset rs;
        QString sql = QStringLiteral(
            "SELECT MAX(SECUENCIA) AS MAX_SECUENCIA FROM V_MV_STOCK WHERE TC = ? AND IDCOMPROBANTE = ?");
        m_db.AbrirRecordsetConParametros(sql, rs, {Valor(m_tc), Valor(m_a.SucNroLetra)});
        const QString maximo = rs.Eof() ? QString() : rs.Fields(0).Value().textoNoNulo();
        m_db.CierraRecordset(rs);
        m_secuencia = ToziJix2::TextoANumero(maximo);
        if (m_secuencia != 0)
            m_secuencia += 1;
    });
}

// A purchase order gets its reception date once, from the first invoice or delivery note of the
// supplier that refers to it: the first statement of the update, inside its transaction.
void Actualizacion::recepcionOrdenDeCompra()
{
    const QString tc = m_a.TC.trimmed();
    if (!igual(tc, QStringLiteral("FCC")) && !igual(tc, QStringLiteral("RMC")))
        return;
    if (m_tcOrigen.tipo != Clave::Codigo || !igual(m_tcOrigen.valor, QStringLiteral("OC")) || m_irObligatorio)
        return;
    if (m_cpteOrigen.tipo != Clave::Codigo)
        return; // no order named: nothing to mark
    emitir({{QStringLiteral("UPDATE c_mv_cpte SET FechaRecepcion = ? WHERE TC = ? AND IDCOMPROBANTE = ? AND "
                            "FechaRecepcion IS NULL"),
             {Valor(m_fecha), m_tcOrigen.enlazado(), m_cpteOrigen.enlazado()}}});
}

void Actualizacion::pasadas()
{
    for (int pasada = 1; pasada <= m_pasadas && !m_fin; ++pasada) {
        int signo = m_signo;
        if (m_a.EsTransferencia)
            signo = pasada == 1 ? -1 : 1;
        else if (m_esOP)
            signo = pasada == 1 ? 1 : -1;
        for (qsizetype i = 0; i < m_a.lineas.size() && !m_fin; ++i)
            linea(m_a.lineas[i], pasada, signo);
    }
}

void Actualizacion::descargarInsumos()
{
    if (m_fin)
        return;
    const auto valor = [](const Clave &c) { return c.tipo == Clave::Grilla ? ElDelGrid : c.valor; };
    ClsCmnCptesInterno::ContextoDescarga c(m_a, m_secuencia);
    c.tc = m_tc;
    c.esOP = m_esOP;
    c.tieneSPNL = m_tieneSPNL;
    c.esCompras = m_esCompras;
    c.complemento = m_complemento;
    c.fecha = m_fecha;
    c.deposito = valor(m_deposito);
    c.depositoDestino = m_depositoDestino.enlazado();
    c.motivo = m_motivo.tipo == Clave::Grilla ? m_a.IdMotivoStock : m_motivo.valor;
    c.confirmaUDEquiv = m_confirmaUDEquiv;
    c.ajustes = m_ajustes;
    // The pass index and the sign as the passes leave them.
    c.pasada = m_pasadas + 1;
    c.signo = m_a.EsTransferencia ? 1 : m_esOP ? -1 : m_signo;
    c.paso = [this](const std::function<void()> &accion) { return paso(accion); };
    c.emitir = [this](const ADODB::Sentencia &sentencia) { emitir({sentencia}); };
    ClsCmnCptesInterno::DescargaInsumosProduccion(c);
    if (m_fin || !m_a.EsTransferencia)
        return;
    c.pasada = 3;
    c.signo = -c.signo;
    ClsCmnCptesInterno::DescargaInsumosProduccion(c);
}

void Actualizacion::linea(LineaStock &l, int pasada, int signo)
{
    bool cuenta = false;
    std::int32_t entradas = 0;
    double cantidadLinea = 0;
    const bool transferencia = m_a.EsTransferencia;
    if (!paso([&] {
            const Moneda cantidad = l.cantidad.importe();
            const Moneda bultos = l.bultos.importe();
            if ((cantidad == Moneda() && bultos == Moneda()) || l.codigo.trimmed().isEmpty())
                return;
            if (m_esOP && l.insumoProduccion != (pasada == 1))
                return;
            m_talle = l.pideTalle;
            m_serie = l.pideSerie;
            m_lote = l.pideLote;
            m_perecedero = l.perecedero;
            m_pideSerie = m_serie;
            const QString &c24 = l.nroLote, &c25 = l.nroSerie;
            if (signo < 0)
                entradas = ClsCmnCptes::Cuenta_Series_Lotes(c24, QString(), false);
            else if (m_talle || transferencia)
                entradas = ClsCmnCptes::Cuenta_Series_Lotes(c24, QString(), false);
            else
                entradas = ClsCmnCptes::Cuenta_Series_Lotes(c25, c24, m_serie);
            cantidadLinea = l.cantidad.numero();
            cuenta = true;
        }) ||
        !cuenta)
        return;

    for (int j = 1; !m_fin; ++j) {
        bool lineaTerminada = false;
        paso([&] {
            m_secuencia += 1;
            Entrada e;
            e.cantidad = cantidadLinea;
            if (!expandir(l, j, signo, e)) {
                m_secuencia -= 1;
                return;
            }
            if (e.cantidad < 0 && m_esOP && m_tieneSPNL) {
                lineaTerminada = true;
                return;
            }
            escribirFila(l, pasada, signo, entradas, e);
        });
        if (lineaTerminada || entradas <= 1)
            return;
        bool sigue = false;
        if (signo > 0 && (m_talle || m_serie))
            sigue = j < entradas;
        else if (signo > 0)
            sigue = j < cantidadLinea && j <= entradas;
        else
            sigue = j < entradas;
        if (!sigue)
            return;
    }
}

bool Actualizacion::expandir(LineaStock &l, int j, int signo, Entrada &e)
{
    const QString c24 = l.nroLote, c25 = l.nroSerie;
    const auto item24 = [&] { return ClsCmnCptes::ExtraeSerieLote(c24, j); };
    const auto item25 = [&] { return ClsCmnCptes::ExtraeSerieLote(c25, j); };
    const auto cantidad25 = [&] { return ToziJix2::TextoANumero(item25()); };
    const bool transferencia = m_a.EsTransferencia;

    if (signo > 0) {
        e.lote = formaLote(item24());
        e.serie = formaLote(item25());
        if (m_perecedero) {
            e.lote = formaLote(c24);
            if (e.lote.trimmed().isEmpty() && !m_a.LoteFijo.trimmed().isEmpty())
                e.lote = formaLote(m_a.LoteFijo);
            return true;
        }
        if (m_talle) {
            const QString item = item24();
            if (!item.trimmed().isEmpty()) {
                e.lote = formaLote(antesDe255(item));
                e.serie.clear();
                e.cantidad = cantidad25();
                return e.cantidad != 0;
            }
            return true;
        }
        if (!e.lote.trimmed().isEmpty() && e.lote.contains(Marca255))
            e.lote = formaLote(e.lote.chopped(1));
        if (e.lote.trimmed().isEmpty() && !m_a.LoteFijo.trimmed().isEmpty())
            e.lote = formaLote(m_a.LoteFijo);
        if (m_serie) {
            const QString item = transferencia ? item24() : item25();
            if (!item.trimmed().isEmpty()) {
                if (item.contains(Marca255)) {
                    e.lote = antesDe255(item);
                    e.serie = despuesDe255(item);
                }
                e.lote = formaLote(e.lote);
                e.serie = formaLote(e.serie);
                e.cantidad = transferencia ? cantidad25() : 1.0;
                return e.cantidad != 0;
            }
            return true;
        }
        if (m_a.LoteFijo.isEmpty()) {
            if (j > 1 || (transferencia && m_lote))
                e.cantidad = cantidad25();
            if (e.cantidad == 0) {
                if (m_lote)
                    return false;
                e.cantidad = l.cantidad.numero();
            }
        }
        return true;
    }

    // Goods going out.
    if (m_talle) {
        e.lote = formaLote(item24());
        if (!e.lote.trimmed().isEmpty())
            e.lote.chop(1);
        e.serie.clear();
        e.cantidad = cantidad25();
        return e.cantidad != 0;
    }
    const QString item = item24();
    if (!item.trimmed().isEmpty()) {
        e.lote = formaLote(antesDe255(item));
        e.serie = formaLote(despuesDe255(item));
        e.cantidad = cantidad25();
        return e.cantidad != 0;
    }
    return true;
}

void Actualizacion::leerArticulos()
{
    if (m_articulosLeidos)
        return;
    m_articulosLeidos = true;
    QList<Valor> codigos;
    QSet<QString> vistos;
    for (const LineaStock &l : std::as_const(m_a.lineas)) {
        const QString c =
            ToziJix2::CodigoFormateado(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo).trimmed();
        if (!c.isEmpty() && !vistos.contains(c)) {
            vistos.insert(c);
            codigos << Valor(c);
        }
    }
    m_articulosCompletos = true;
    constexpr qsizetype Tanda = 200;
    for (qsizetype i = 0; i < codigos.size(); i += Tanda) {
        const QList<Valor> tanda = codigos.mid(i, Tanda);
        QString sql = QStringLiteral("SELECT IDARTICULO, CUENTAPROVEEDOR, Costo FROM V_MA_ARTICULOS WHERE "
                                     "LTRIM(RTRIM(IDARTICULO)) IN (") +
                      QStringList(tanda.size(), QStringLiteral("?")).join(u',') + u')';
        try {
            // Read without the data layer's box: a failure only means each line looks its own up.
            ADODB::Recordset rs;
            rs.Open(m_db.SS_TSinonimos(sql), m_db.gCnn(), tanda, ADODB::adOpenForwardOnly,
                    ADODB::adLockReadOnly);
            while (!rs.Eof()) {
                const QString id = rs.Fields(QStringLiteral("IDARTICULO")).Value().textoNoNulo();
                const DatosArticulo d{
                    rs.Fields(QStringLiteral("CUENTAPROVEEDOR")).Value().textoNoNulo().trimmed(),
                    rs.Fields(QStringLiteral("Costo")).Value().textoNoNulo()};
                const QString codigo = id.trimmed();
                // The first row of a code holds, as the single look-up's first row does.
                for (auto [mapa, clave] :
                     {std::pair{&m_porCodigo, codigo}, std::pair{&m_porCodigoPlegado, codigo.toCaseFolded()},
                      std::pair{&m_porId, id}, std::pair{&m_porIdPlegado, id.toCaseFolded()}})
                    if (!mapa->contains(clave))
                        mapa->insert(clave, d);
                rs.MoveNext();
            }
            rs.Close();
        } catch (const ErrorVB &) {
            m_articulosCompletos = false;
        }
    }
}

QString Actualizacion::cuentaProveedor(const QString &articulo25)
{
    leerArticulos();
    const QString codigo = articulo25.trimmed();
    QString cuenta;
    if (auto it = m_porCodigo.constFind(codigo); it != m_porCodigo.constEnd())
        cuenta = it->cuenta;
    else if (auto p = m_porCodigoPlegado.constFind(codigo.toCaseFolded()); p != m_porCodigoPlegado.constEnd())
        cuenta = p->cuenta;
    else if (!m_articulosCompletos)
        cuenta = m_db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), articulo25,
                                 QStringLiteral("CUENTAPROVEEDOR"), QStringLiteral("IDARTICULO"))
                     .textoNoNulo()
                     .trimmed();
    if (cuenta.isEmpty())
        cuenta = QStringLiteral("NULL");
    return cuenta;
}

QString Actualizacion::costoArticulo(const QString &articulo25)
{
    leerArticulos();
    if (auto it = m_porId.constFind(articulo25); it != m_porId.constEnd())
        return it->costo;
    if (auto p = m_porIdPlegado.constFind(articulo25.toCaseFolded()); p != m_porIdPlegado.constEnd())
        return p->costo;
    if (m_articulosCompletos)
        return QString();
    return m_db
        .DatosTabla(QStringLiteral("V_MA_ARTICULOS"), articulo25, QStringLiteral("Costo"),
                    QStringLiteral("idarticulo"), Valor(8), QString(), false)
        .textoNoNulo();
}

void Actualizacion::escribirFila(LineaStock &l, int pasada, int signo, std::int32_t entradas, Entrada &e)
{
    const bool conLote = !e.lote.trimmed().isEmpty();
    const bool conSerie = !e.serie.trimmed().isEmpty();
    const QString articulo = l.codigo.trimmed();
    const QString articulo25 = ToziJix2::CodigoFormateado(articulo, ToziJix2::AnchoCodigoArticulo);

    // The movement quantity.
    double q = l.cantidad.importe().aDouble();
    if (signo > 0) {
        if (l.pideTalle || (conSerie && !conLote) || !m_pideSerie || (!conLote && !conSerie))
            q = e.cantidad;
        else if (entradas > 1)
            q = 1;
    } else if (e.cantidad > 0 || conLote || conSerie) {
        const bool otraUnidad =
            !igual(l.unidad, l.unidadBase) && l.coeficiente && l.coeficiente->importe() != Moneda(1);
        if (!otraUnidad) {
            q = e.cantidad;
            l.cantidadConsulta = Moneda::desdeDouble(e.cantidad);
        }
    }
    q *= signo;
    e.cantidad = 0;

    // The quantity in the base unit.
    const QString equiv = l.unidadEquiv.trimmed();
    if (!equiv.isEmpty())
        l.unidadEquiv = ToziJix2::CodigoFormateado(equiv, 4);
    const QString &base = l.unidadBase;
    const Moneda s(signo);
    std::optional<Valor> cantidadUD;
    std::optional<QString> unidadBase;
    if (l.pesable) {
        if (!base.isEmpty()) {
            cantidadUD = importe(l.cantidadConsulta.importe() * s);
            unidadBase = base;
        }
    } else if (m_confirmaUDEquiv) {
        cantidadUD = importe(l.cantidadEquiv.importe() * s);
        unidadBase = l.unidadEquiv.trimmed();
    } else if (!base.isEmpty()) {
        unidadBase = base;
        if (conLote || conSerie)
            cantidadUD = importe(q);
        else if (signo > 0 && q != 0 && l.cantidadConsulta.importe() == Moneda())
            cantidadUD = importe(q);
        else
            cantidadUD = importe(l.cantidadConsulta.importe() * s);
    } else {
        unidadBase = l.unidad;
        cantidadUD = (conLote || conSerie) ? importe(q) : importe(l.cantidad.importe() * s);
    }

    // The account.
    QString cuenta = m_a.Cuenta.trimmed();
    if (igual(cuenta, QStringLiteral("PorDefault")))
        cuenta = cuentaProveedor(articulo25);

    // Motive and origin of the line.
    QString motivo = m_motivo.valor;
    if (m_motivo.tipo == Clave::Grilla)
        motivo = ToziJix2::CodigoFormateado(l.motivoStock, 4);
    Clave tcOrigen = m_tcOrigen, cpteOrigen = m_cpteOrigen;
    if (m_tcOrigen.tipo == Clave::Grilla)
        tcOrigen = Clave::codigo(l.tipoOrigen);
    if (m_cpteOrigen.tipo == Clave::Grilla)
        cpteOrigen = Clave::codigo(l.comprobanteOrigen);
    m_a.IdMotivoStock = m_motivo.tipo == Clave::Grilla ? motivo : m_a.IdMotivoStock;

    // Warehouses.
    const QString &depositoLinea = l.deposito;
    const auto depositoDeSalida = [&]() -> Clave {
        if (m_a.SignoRemota == 1 || depositoLinea.isEmpty())
            return m_deposito.tipo == Clave::Grilla ? Clave::codigo(ElDelGrid) : m_deposito;
        return Clave::codigo(ToziJix2::CodigoFormateado(depositoLinea, 4));
    };

    // The import dispatch of the lot.
    QString controladoDespacho, origenDespacho;
    const QString &controlado90 = l.controladoPor, &aduana40 = l.loteAduana;
    const QString &origen39 = l.loteOrigen;
    const bool pideDespacho = controlado90.isEmpty() && aduana40.isEmpty() && m_a.Aduana.trimmed().isEmpty();
    if (conLote && (pideDespacho || (origen39.isEmpty() && m_a.LoteOrigen.trimmed().isEmpty()))) {
        if (!m_despachosLeidos) {
            m_despachosLeidos = true;
            leerDespachos();
        }
        const QString clave = e.lote.trimmed().toCaseFolded();
        auto it = m_despachos.find(clave);
        if (it == m_despachos.end()) { // a lot the lines' lists did not show: read on its own
            QString controlado, origen;
            ModGlobal::ObtieneDespachoLote(e.lote.trimmed(), controlado, origen);
            it = m_despachos.insert(clave, {controlado, origen});
        }
        controladoDespacho = it->first;
        origenDespacho = it->second;
    }

    FilaSql movimiento;
    const auto col = [&movimiento](const char *campo, const Valor &valor) { movimiento.valor(campo, valor); };
    col("TC", Valor(m_tc));
    col("IdComprobante", Valor(m_a.SucNroLetra));
    if (!m_esCompras)
        col("IdComplemento", Valor(int(m_complemento)));
    col("Secuencia", importe(m_secuencia));
    col("Fecha", Valor(m_fecha));
    const QString caja = ModGlobal::gCaja.trimmed();
    if (!caja.isEmpty())
        col("IdCaja", Valor(ToziJix2::CodigoFormateado(caja, 4)));
    const Clave salida = depositoDeSalida();
    col("IdDeposito", pasada == 1 ? salida.enlazado() : m_depositoDestino.enlazado());
    if (m_a.EsTransferencia) {
        if (pasada == 1)
            col("IDDEPOSITO_DESTINO", m_depositoDestino.enlazado());
        else
            col("IDDEPOSITO_DESTINO", m_a.SignoRemota == 1 ? Valor::Null() : salida.enlazado());
    }
    col("IdPosicion", Valor(l.posicion));
    col("IdArticulo", Valor(articulo25));
    QString descripcion = l.descripcion.trimmed();
    if (descripcion.size() > m_cptes.gLenDesc)
        descripcion = ToziJix2::CortaTexto(descripcion, m_cptes.gLenDesc);
    col("Descripcion", Valor(descripcion));
    col("NroLote", valorLote(e.lote));
    QString controlado = controlado90;
    if (controlado.isEmpty())
        controlado = aduana40;
    if (controlado.isEmpty())
        controlado = m_a.Aduana.trimmed();
    if (controlado.isEmpty())
        controlado = controladoDespacho;
    col("ControladoPor", Valor(controlado));
    QString origen = origen39;
    if (origen.isEmpty())
        origen = m_a.LoteOrigen.trimmed();
    if (origen.isEmpty())
        origen = origenDespacho.trimmed();
    col("IdOrigen", origen.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(origen, 4)));
    col("NroSerie", (m_a.EsTransferencia && signo > 0 && !m_pideSerie) ? Valor::Null() : valorLote(e.serie));
    const QString &unidad = l.unidad;
    col("IdUnidad", unidad.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(unidad, 4)));
    col("Cantidad", importe(q));
    if (cantidadUD) {
        col("CantidadUD", *cantidadUD);
        col("IdUnidadBase", Valor(ToziJix2::CodigoFormateado(*unidadBase, 4)));
    }
    if (!igual(cuenta, QStringLiteral("NULL")))
        col("CuentaProveedor", Valor(cuenta));
    col("IdMotivoStock", Valor(ToziJix2::CodigoFormateado(motivo, 4)));
    col("PrecioVenta", importe(l.precioUnitario));
    col("Importe_S_Iva", importe(l.precioSinIva));
    Moneda costo = l.costo.importe();
    if (costo == Moneda())
        costo = ToziJix2::TextoAImporte(costoArticulo(articulo25));
    col("Costo", importe(costo));
    col("Impuestos", importe(l.impuestos.importe() + l.itc.importe()));
    col("DtoItem", importe(l.porcDto));
    col("Tc_Origen", tcOrigen.enlazado());
    col("IdComprobante_Origen", cpteOrigen.enlazado());
    col("Id_Origen", importe(l.idCpteOrigen));
    Valor iva = importe(l.tasaIva);
    if (l.tasaIva.importe() == Moneda() && !l.exento)
        iva = importe(m_cptes.PIVA());
    col("IVARI", iva);
    col("IVARNI", importe(l.tasaIvaRecargo));
    const QString tecnico = m_a.IdTecnico.trimmed();
    if (!igual(tecnico, QStringLiteral("NULL")))
        col("IdTecnico", Valor(ToziJix2::CodigoFormateado(tecnico, 4)));
    if (!l.coeficiente)
        l.coeficiente = NumeroStock(1);
    col("EQUIV_UDBASE", importe(*l.coeficiente));
    col("IDINSERT", importe(l.idInsert));
    col("IDCOMPULSA", importe(l.idCompulsa));
    col("Oferta", importe(l.oferta));
    col("IdVendedor", Valor(m_a.IdVendedor));
    // The price per price unit. Outside the timber trade the price unit is the line's own unit
    // (column 15 takes column 5), so the price is the line's unit price: column 16 only copies it
    // when the article enters the line and does not follow a price typed or recalculated later.
    col("Importe_Ud", importe((ModGlobal::gMaderera ? l.importeUnidad : l.precioUnitario)));
    col("Ud_Pr", Valor(ToziJix2::CodigoFormateado(l.unidadPrecio, 4)));
    const QString unegocio = ModGlobal::gUnidadNegocio.trimmed();
    col("UNEGOCIO", igual(unegocio, QStringLiteral("NULL")) ? Valor::Null()
                                                            : Valor(ToziJix2::CodigoFormateado(unegocio, 4)));
    col("ARTMONEDA", Valor(ToziJix2::CodigoFormateado(m_a.ArtMoneda, 4)));
    col("ARTCOTIZACION", importe(m_a.ArtCotizacion));
    col("EnComodato", importe(l.enComodato));
    const auto entero = [&](const NumeroStock &numero) {
        const double n = std::nearbyint(numero.numero()); // half to even
        if (!std::isfinite(n) || n > std::numeric_limits<std::int32_t>::max() ||
            n < std::numeric_limits<std::int32_t>::min())
            throw ErrorVB(6, QStringLiteral("Overflow"));
        return Valor(std::int64_t(n) * signo);
    };
    col("CANT_BL", entero(l.bultos));
    col("CANT_KG", entero(l.cantidadKg));
    col("CANT_M3", entero(l.cantidadM3));
    if (!m_comodato)
        m_comodato = l.enComodato.numero() == 1;

    ADODB::Guion sentencias{movimiento.insercion(QStringLiteral("V_MV_STOCK"))};
    if (m_a.MuestraCartel) {
        bool cancelado = false;
        AvisosProgreso::actual().CartelMostrar(
            cancelado, Valor(QStringLiteral("Grabando Stock...")),
            Valor(articulo + QStringLiteral("  ") + l.descripcion),
            Valor(QString::number(l.fila) + QStringLiteral(" de ") + QString::number(m_a.lineas.size())));
    }
    if (!m_a.GeneraSentenciaSQL && !m_filasConAsiento.contains(l.fila)) {
        m_filasConAsiento.insert(l.fila);
        const ADODB::Guion entrada = asiento(0, l.fila);
        if (m_fin)
            return;
        sentencias << entrada;
    }
    emitir(sentencias);
}

ADODB::Guion Actualizacion::asiento(std::int16_t tipoMov, int fila)
{
    ClsCmnCptes::PedidoAsientoStock pedido;
    pedido.motivo = m_motivo.tipo == Clave::Codigo   ? m_motivo.valor
                    : m_motivo.tipo == Clave::Grilla ? ElDelGrid
                                                     : QString();
    pedido.tc = m_a.TC;
    pedido.suc = m_a.SucNroLetra.mid(0, 4);
    pedido.nro = m_a.SucNroLetra.mid(4, 8);
    pedido.letra = m_a.SucNroLetra.mid(12, 1);
    pedido.fecha = m_a.fecha;
    pedido.esDebito = true;
    pedido.tipoMov = tipoMov;
    pedido.soloRegistro = fila;
    pedido.aviso = [this](const QString &t, const QString &ti, int icono) { aviso(t, ti, icono); };
    ADODB::Guion entrada = m_cptes.GeneraAsientoStock(m_a.lineas, false, pedido);
    if (pedido.rechazado)
        terminarConError();
    return entrada;
}

std::int16_t Actualizacion::claseDeMovimiento()
{
    const QString origen = m_tcOrigen.tipo == Clave::Codigo ? m_tcOrigen.valor : QString();
    return ClsCmnCptesInterno::ClaseDeMovimiento(m_a.TC, origen, m_comodato, m_a.Cuenta);
}

// Reads the dispatches of every lot that the lists of the lines (and the fixed lot) name, a few
// hundred lots a query, with the rule of ModGlobal::ObtieneDespachoLote: the first row of a lot gives
// who controls it (when not blank) and its origin (when the row has a description). A lot without a
// row is known to have none.
void Actualizacion::leerDespachos()
{
    QStringList lotes;
    QSet<QString> vistos;
    const auto agregar = [&](const QString &lote) {
        const QString t = lote.trimmed();
        if (!t.isEmpty() && !vistos.contains(t.toCaseFolded())) {
            vistos.insert(t.toCaseFolded());
            lotes << t;
        }
    };
    agregar(m_a.LoteFijo);
    QStringList items;
    for (const LineaStock &l : std::as_const(m_a.lineas))
        for (const QString *lista : {&l.nroLote, &l.nroSerie}) {
            ClsCmnCptes::DescomponeSerieLote(*lista, items);
            for (const QString &item : std::as_const(items))
                agregar(antesDe255(item));
            agregar(*lista); // a perishable line's whole cell
        }
    constexpr qsizetype Tanda = 200;
    QHash<QString, std::pair<QString, QString>> leidos;
    for (qsizetype desde = 0; desde < lotes.size(); desde += Tanda) {
        QList<Valor> valores;
        for (const QString &l : lotes.mid(desde, Tanda))
            valores << Valor(l);
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT NroLote, ControladoPor, Descripcion, IdOrigen FROM stk_despachos "
                           "WHERE ltrim(rtrim(NroLote)) IN (") +
            QStringList(valores.size(), QStringLiteral("?")).join(u',') + u')';
        m_db.AbrirRecordsetConParametros(sql, rs, valores);
        if (rs.State() != ADODB::adStateOpen)
            throw ErrorVB(3704, QStringLiteral("No se pudieron leer los despachos de los lotes."));
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto campo = [&rs](const char *c) {
                return rs.Fields(QString::fromLatin1(c)).Value().textoNoNulo().trimmed();
            };
            const QString clave = campo("NroLote").toCaseFolded();
            if (leidos.contains(clave))
                continue;
            leidos.insert(clave, {campo("ControladoPor"),
                                  campo("Descripcion").isEmpty() ? QString() : campo("IdOrigen")});
        }
        m_db.CierraRecordset(rs);
    }
    for (const QString &l : std::as_const(lotes))
        m_despachos.insert(l.toCaseFolded(), leidos.value(l.toCaseFolded()));
}

void Actualizacion::emitir(const ADODB::Guion &sentencias)
{
    if (m_a.GeneraSentenciaSQL) {
        m_a.Sentencias << sentencias;
        return;
    }
    for (const ADODB::Sentencia &sentencia : sentencias) {
        long afectados = 0;
        const std::optional<ADODB::Error> falla = m_db.EjecutaSentencia(sentencia, afectados);
        if (!falla)
            continue;
        const QString descripcion = falla->Description;
        if (m_transaccion) {
            try {
                m_transaccion->rollback();
            } catch (const ErrorVB &) {
                // A failed rollback is not the cause: the statement's failure is reported below.
            }
            m_transaccion.reset();
        }
        AvisosProgreso::actual().CartelCerrar();
        aviso(descripcion, QStringLiteral("Aviso al operador"), vbCritical);
        terminarConError();
        return;
    }
}

void Actualizacion::devolverArgumentos()
{
    m_a.TcOrigen = m_tcOrigen.texto();
    m_a.ComprobanteOrigen = m_cpteOrigen.texto();
    m_a.IdDeposito = m_deposito.texto();
    m_a.IdDepositoDestino = m_depositoDestino.texto();
    if (m_motivo.tipo != Clave::Grilla)
        m_a.IdMotivoStock = m_motivo.texto();
}

} // namespace

void ClsCmnCptes::ActualizaStock(ArgumentosStock &a)
{
    Actualizacion(*this, a).correr();
}

QString ClsCmnCptes::ObtieneLoteAutomatico()
{
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0)
        cn.bloquearClave(QStringLiteral("LoteAutomatico"));
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT MAX(NroLote) AS Maximo From v_mv_stock WHERE (SUBSTRING(NroLote, 1, 1) = ' ') ");
    db.AbrirRecordset(sql, rs);
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el último lote automático."));
    const Valor maximo = rs.Eof() ? Valor::Null() : rs.Fields(QStringLiteral("Maximo")).Value();
    db.CierraRecordset(rs);
    if (maximo.esNull() || maximo.esEmpty())
        return QStringLiteral("1");
    return (ToziJix2::TextoAImporte(maximo.textoNoNulo()) + Moneda(1)).textoInvariante().trimmed();
}

bool ClsCmnCptes::TieneSPNL(const QString &TC, const QString &IdCptep)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT * FROM v_mv_stock WHERE tc = 'spnl' AND tc_origen = ? AND idcomprobante_origen = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(IdCptep)});
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    db.CierraRecordset(rs);
    return hay;
}
