#include "viewer/visor_carga.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "util/avisoprogreso.h"
#include "viewer/visor_filas.h"

#include <algorithm>
#include <memory>
#include <QElapsedTimer>

namespace Visor {

namespace {

KD_GLOBAL(bool, g_enCurso, false);

class MarcaEnCurso {
public:
    MarcaEnCurso() { g_enCurso = true; }
    ~MarcaEnCurso() { g_enCurso = false; }
    MarcaEnCurso(const MarcaEnCurso &) = delete;
    MarcaEnCurso &operator=(const MarcaEnCurso &) = delete;
};

const QString Rutina = QStringLiteral("Cargar Clientes");

// The page after the first holds four times as many documents, and each one after it four times the
// one before, up to MaximoPagina.
constexpr int CrecimientoPagina = 4;
constexpr int MaximoPagina = 20000;

// What the pages of one load share: the filters and where the next page starts.
struct Lectura {
    FiltrosVisor filtros;
    int filasPorPagina = 0;
    int maximoPorClave = 0;
    std::optional<std::int64_t> ultimo;
    int siguiente = 0; // the documents of the next page
};

// What reading a page did: the rows the query gave, and whether the load ended there (abandoned
// after a failure, or cancelled).
struct Pagina {
    int leidas = 0;
    bool terminada = false;
};

// The next page of the list into `lista`, its rows handed over in blocks. `abierta` runs once the
// query ran; `refresco` (when given) about every `intervaloMs` from the first row on, the rows read
// so far handed over before it. Either one answering false ends the load there.
Pagina leerPagina(Lectura &l, int filas, ModeloListView &lista, ModGlobal::TrampaErrores &t, int &agregadas,
                  const std::function<bool()> &abierta = {},
                  const std::function<bool(ADODB::Recordset &)> &refresco = {}, int intervaloMs = 0)
{
    Pagina p;
    ADODB::Sentencia sentencia;
    DB_Dll &db = gDB_Dll();
    t.paso([&] { sentencia = SentenciaPaginaComprobantes(l.filtros, l.ultimo, filas, db.gCnn().motor()); });
    ADODB::Recordset rs;
    bool vacia = true;
    bool seguir = true;
    t.paso([&] {
        {
            // Planned for where this page starts: a plan kept for any start (which a server settles
            // on after a statement's fifth run) reads the headers by their dates and sorts every one
            // after the start, so that each later page of a long list costs about the rest of it.
            const ADODB::Connection::PlanPorValores porValores(db.gCnn());
            db.AbrirRecordsetConParametros(sentencia.texto, rs, sentencia.valores);
        }
        if (abierta)
            seguir = abierta();
        vacia = rs.State() != ADODB::adStateOpen || rs.Eof();
    });
    if (vacia || t.abandonada() || !seguir) {
        db.CierraRecordset(rs);
        p.terminada = t.abandonada() || !seguir;
        return p;
    }
    const std::optional<std::int64_t> antes = l.ultimo;
    std::int64_t primero = 0;
    t.paso([&] {
        p.leidas = int(rs.RecordCount());
        const int numero = rs.indiceCampo(QStringLiteral("ID"));
        primero = rs.Fields(numero).Value().CLng();
        rs.MoveLast();
        l.ultimo = rs.Fields(numero).Value().CLng();
        rs.MoveFirst();
    });
    // The rows' data of a page whose documents stand close together in the order stored are read for
    // the headers of its numbers that pass the filters; of a page of few documents far apart, by
    // their keys.
    BusquedasPorCarga busquedas(l.filtros);
    bool buscar = false;
    t.paso([&] {
        const bool juntos = l.ultimo && *l.ultimo - primero < 2 * std::int64_t(p.leidas);
        if (p.leidas > l.maximoPorClave || juntos) {
            busquedas.porNumeros(antes, *l.ultimo);
            buscar = true;
            return;
        }
        std::vector<BusquedasPorCarga::Documento> documentos;
        documentos.reserve(size_t(p.leidas));
        const int tc = rs.indiceCampo(QStringLiteral("TC"));
        const int id = rs.indiceCampo(QStringLiteral("IDCOMPROBANTE"));
        for (; !rs.Eof(); rs.MoveNext())
            documentos.push_back({rs.Fields(tc).Value().textoNoNulo(), rs.Fields(id).Value().textoNoNulo()});
        rs.MoveFirst();
        busquedas.porClaves(std::move(documentos));
        buscar = true;
    });
    std::optional<ArmadorFilas> armador;
    if (buscar)
        t.paso([&] { armador.emplace(rs, busquedas); });

    std::vector<ModeloListView::Fila> bloque;
    auto entregar = [&] {
        agregadas += int(bloque.size());
        lista.AgregarFilas(std::move(bloque));
        bloque.clear();
    };
    QElapsedTimer reloj;
    while (armador && !t.abandonada() && rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        if (refresco && (!reloj.isValid() || reloj.elapsed() >= intervaloMs)) {
            entregar();
            bool sigue = true;
            t.paso([&] { sigue = refresco(rs); });
            reloj.start();
            if (!sigue) {
                p.terminada = true;
                break;
            }
        }
        t.paso([&] { bloque.push_back(armador->armar(rs)); });
        rs.MoveNext();
    }
    entregar();
    db.CierraRecordset(rs);
    if (t.abandonada() || !armador)
        p.terminada = true;
    return p;
}

} // namespace

bool CargaComprobantes::enCurso()
{
    return g_enCurso;
}

bool CargaComprobantes::CargarCptes(const FiltrosVisor &filtros, ModeloListView &ListView1,
                                    ModeloListView &ListView2)
{
    if (g_enCurso)
        return false;
    MarcaEnCurso marca;
    m_filas = 0;
    m_cancelada = false;
    m_detener = false;
    AvisoProgreso &aviso = AvisosProgreso::actual();
    ModGlobal::TrampaErrores t(Rutina, [&aviso](const ErrorVB &e, const std::optional<QString> &rutina) {
        aviso.CartelCerrar();
        return ToziJix2::DialogoError(e, vbAbortRetryIgnore + vbCritical, rutina.value_or(QString()));
    });

    bool cancelado = false;
    t.paso([&] {
        aviso.CartelInicio(QStringLiteral("Cargando"), true);
        aviso.CartelMostrar(cancelado);
    });
    t.paso([&] {
        ListView1.Limpiar();
        ListView2.Limpiar();
        Encolumnar(ListView1, ListView2);
    });

    auto lectura = std::make_shared<Lectura>();
    lectura->filtros = filtros;
    lectura->filasPorPagina = std::max(filasPorPagina, 1);
    lectura->siguiente = lectura->filasPorPagina * CrecimientoPagina;
    lectura->maximoPorClave = maximoPorClave;
    // The first page under the notice, its rows shown as they come; the rest as the list scrolls.
    const Pagina p = leerPagina(
        *lectura, lectura->filasPorPagina, ListView1, t, m_filas,
        [&] {
            aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Cargando Comprobantes")));
            return !m_detener;
        },
        [&](ADODB::Recordset &rs) {
            aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Cargando Comprobantes")),
                                rs.Fields(QStringLiteral("TC")).Value(),
                                rs.Fields(QStringLiteral("IdComprobante")).Value());
            if (cancelado || m_detener) {
                m_cancelada = true;
                return false;
            }
            return true;
        },
        intervaloAvisoMs);
    aviso.CartelCerrar();
    if (!p.terminada && p.leidas >= lectura->filasPorPagina)
        ListView1.FijarSiguientes([lectura](ModeloListView &lista) {
            ModGlobal::TrampaErrores tp(Rutina, [](const ErrorVB &e, const std::optional<QString> &rutina) {
                return ToziJix2::DialogoError(e, vbAbortRetryIgnore + vbCritical, rutina.value_or(QString()));
            });
            int agregadas = 0;
            // Each page after the first is larger than the one before, up to a most: the list asks
            // for them far fewer times, and each page's look-ups are read once for all its rows.
            const int filas = lectura->siguiente;
            lectura->siguiente = std::min(filas * CrecimientoPagina, std::max(MaximoPagina, filas));
            const Pagina siguiente = leerPagina(*lectura, filas, lista, tp, agregadas);
            return !siguiente.terminada && siguiente.leidas >= filas;
        });
    return true;
}

} // namespace Visor
