#include "viewer/visor_carga.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "util/avisoprogreso.h"
#include "viewer/visor_filas.h"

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
    ADODB::Sentencia sentencia;
    t.paso([&] { sentencia = SentenciaComprobantes(filtros); });

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    bool vacia = true;
    t.paso([&] {
        db.AbrirRecordsetConParametros(sentencia.texto, rs, sentencia.valores);
        aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Cargando Comprobantes")));
        vacia = rs.State() != ADODB::adStateOpen || rs.Eof();
    });
    if (vacia || t.abandonada() || m_detener) {
        aviso.CartelCerrar();
        db.CierraRecordset(rs);
        return true;
    }

    BusquedasPorCarga busquedas(filtros);
    std::optional<ArmadorFilas> armador;
    t.paso([&] { armador.emplace(rs, busquedas); });
    // A load of few documents looks its rows' data up by their keys.
    t.paso([&] {
        if (rs.RecordCount() > maximoPorClave)
            return;
        std::vector<BusquedasPorCarga::Documento> documentos;
        documentos.reserve(size_t(rs.RecordCount()));
        const int tc = rs.indiceCampo(QStringLiteral("TC"));
        const int id = rs.indiceCampo(QStringLiteral("IDCOMPROBANTE"));
        for (; !rs.Eof(); rs.MoveNext())
            documentos.push_back({rs.Fields(tc).Value().textoNoNulo(), rs.Fields(id).Value().textoNoNulo()});
        rs.MoveFirst();
        busquedas.porClaves(std::move(documentos));
    });

    std::vector<ModeloListView::Fila> bloque;
    auto entregar = [&] {
        m_filas += int(bloque.size());
        ListView1.AgregarFilas(std::move(bloque));
        bloque.clear();
    };
    QElapsedTimer reloj;
    while (armador && !t.abandonada() && rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        if (!reloj.isValid() || reloj.elapsed() >= intervaloAvisoMs) {
            entregar();
            t.paso([&] {
                aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Cargando Comprobantes")),
                                    rs.Fields(QStringLiteral("TC")).Value(),
                                    rs.Fields(QStringLiteral("IdComprobante")).Value());
            });
            reloj.start();
            if (cancelado || m_detener) {
                m_cancelada = true;
                break;
            }
        }
        t.paso([&] { bloque.push_back(armador->armar(rs)); });
        rs.MoveNext();
    }
    entregar();
    aviso.CartelCerrar();
    db.CierraRecordset(rs);
    return true;
}

} // namespace Visor
