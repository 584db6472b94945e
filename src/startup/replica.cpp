// The master-data replay on the points of sale and the group companies.

#include "startup/replica.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "util/acciones.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QCoreApplication>
#include <QLocale>

namespace ModGruposEmp {

namespace {

const QString Rutina = QStringLiteral("ActualizaGEmpresas");

// The list of points of sale; every call opens it again and leaves it open.
ADODB::Recordset &listaPuntosDeVenta()
{
    static ADODB::Recordset rs;
    return rs;
}
KD_REINICIO(listaPuntosDeVenta, [] {
    if (listaPuntosDeVenta().State() == ADODB::adStateOpen)
        listaPuntosDeVenta().Close();
});

// The exception flag of V_TA_TPV that covers a table; "" for TA_CONFIGURACION (every point of sale
// receives it); nullopt for a table of no family (no point of sale receives it).
std::optional<QString> banderaFamilia(const QString &tabla)
{
    static const QList<QPair<QString, QStringList>> familias = {
        {QStringLiteral("OL_ExceptoArticulos"),
         {QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("V_MA_INSUMOS"), QStringLiteral("S_TA_EQUIV"),
          QStringLiteral("V_MA_ARTCATREL")}},
        {QStringLiteral("OL_ExceptoPrecios"),
         {QStringLiteral("V_MA_PRECIOS"), QStringLiteral("V_MA_PRECIOSCAB"),
          QStringLiteral("V_MA_Precios_Borrador")}},
        {QStringLiteral("OL_ExceptoCuentas"),
         {QStringLiteral("MA_CUENTAS"), QStringLiteral("VT_CLIENTES"), QStringLiteral("VT_PROVEEDORES"),
          QStringLiteral("MA_CUENTASADIC"), QStringLiteral("MA_CLAVEPIN")}},
        {QStringLiteral("OL_ExceptoTablas"),
         {QStringLiteral("TA_CCOSTO"),          QStringLiteral("TA_CONDIVA"),
          QStringLiteral("TA_CUENTASIVA"),      QStringLiteral("TA_ESTADOS"),
          QStringLiteral("TA_MONEDAS"),         QStringLiteral("TA_PAISES"),
          QStringLiteral("TA_TAREAS"),          QStringLiteral("TA_TIPODOCUMENTO"),
          QStringLiteral("TA_TIPOVEHICULO"),    QStringLiteral("TA_USUARIOS"),
          QStringLiteral("V_TA_BANCOS"),        QStringLiteral("V_TA_CAJAS"),
          QStringLiteral("V_TA_CATEGORIA"),     QStringLiteral("V_TA_COLORES"),
          QStringLiteral("V_TA_CPRA_VTA"),      QStringLiteral("V_TA_CPRA_VTADIAS"),
          QStringLiteral("V_TA_DEPOSITO"),      QStringLiteral("V_TA_FAMILIAS"),
          QStringLiteral("V_TA_INPUT_COMPRAS"), QStringLiteral("V_TA_INPUT_VADOZA"),
          QStringLiteral("V_TA_MOTIVOCPRA"),    QStringLiteral("V_TA_MOTIVOVTA"),
          QStringLiteral("V_TA_MOTIVOSTOCK"),   QStringLiteral("V_TA_PERCEPCION"),
          QStringLiteral("V_TA_ORIGEN"),        QStringLiteral("V_TA_RUBROS"),
          QStringLiteral("V_TA_STATUS"),        QStringLiteral("V_TA_TAREAS"),
          QStringLiteral("V_TA_TECNICOS"),      QStringLiteral("V_TA_UNIDAD"),
          QStringLiteral("V_TA_UNIDADNEGOCIO"), QStringLiteral("V_TA_VENDEDORES")}},
    };
    for (const auto &[bandera, tablas] : familias)
        if (tablas.contains(tabla, Qt::CaseInsensitive))
            return bandera;
    if (tabla.compare(u"TA_CONFIGURACION", Qt::CaseInsensitive) == 0)
        return QString();
    return std::nullopt;
}

// The tables an update of a target reads without their shared synonym.
QString tablaDestino(const QString &tabla)
{
    static const QStringList propias = {QStringLiteral("MA_CUENTAS"), QStringLiteral("V_TA_DEPOSITO"),
                                        QStringLiteral("MV_ASIENTOS"), QStringLiteral("V_TA_FAMILIAS"),
                                        QStringLiteral("V_TA_CAJAS")};
    return propias.contains(tabla, Qt::CaseInsensitive) ? QStringLiteral("@admin_") + tabla : tabla;
}

// Whether a key value of a request names no value (no condition on its column).
bool sinValor(const Valor &v)
{
    return v.esEmpty() || (v.esTexto() && v.texto().isEmpty());
}

// The condition of a request: Condicion (with its own WHERE, or given one), then the key values,
// bound to their markers.
ADODB::Sentencia condicionPedida(const QString &condicion, const CamposClave &claves,
                                 const std::array<Valor, 6> &valores)
{
    ADODB::Sentencia r;
    if (!condicion.isEmpty())
        r.texto = condicion.contains(QStringLiteral("WHERE "), Qt::CaseInsensitive)
                      ? condicion
                      : QStringLiteral(" WHERE ") + condicion;
    for (size_t n = 0; n < valores.size(); ++n) {
        if (sinValor(valores[n]) || claves[n].isEmpty())
            continue;
        r.texto += (r.texto.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + claves[n] +
                   QStringLiteral(" = ?");
        r.valores << valores[n];
    }
    return r;
}

// Whether two conditions select the same: the same text and the same values.
bool mismaCondicion(const ADODB::Sentencia &a, const ADODB::Sentencia &b)
{
    if (a.texto != b.texto || a.valores.size() != b.valores.size())
        return false;
    for (qsizetype i = 0; i < a.valores.size(); ++i)
        if (a.valores[i].esNull() != b.valores[i].esNull() ||
            a.valores[i].esTexto() != b.valores[i].esTexto() ||
            DB_Dll::TextoInvariante(a.valores[i]) != DB_Dll::TextoInvariante(b.valores[i]))
            return false;
    return true;
}

// What serving one target needs.
struct Destino {
    QString tipos; // operation flags: insert, update, delete
    QString servidor;
    QString base;
    QString usuario;
    QString clave;
};

class Replica {
public:
    Replica(const QString &tabla, std::int32_t operacion, ADODB::Sentencia condicion)
        : m_tabla(tabla), m_operacion(operacion), m_condicion(std::move(condicion)), m_trampa(Rutina)
    {
    }

    ModGlobal::Trampa &trampa() { return m_trampa; }

    void servir(Destino d)
    {
        ModGlobal::Trampa &t = m_trampa;
        // A target that was not connected (its login unreadable, say) is not served: the steps
        // below would reach whatever the connection object still holds.
        if (!t.paso([&] { ConectaServidorGrupo(d.servidor, d.base, d.usuario, d.clave); }))
            return;
        t.paso([&] { m_claves = ObtieneCamposClave(m_tabla); });
        t.paso([&] {
            QString tipos;
            m_columnas =
                VerificaCampos(m_tabla, gDB_DllGrupo(), QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                               QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos,
                               QStringLiteral("OBSERVACIONES"));
        });
        m_tipos = d.tipos;
        if (m_operacion == 1 || m_operacion == 2)
            escribir();
        else if (m_operacion == 3 && permite(2))
            t.paso([&] {
                ejecutarEnDestino(
                    {QStringLiteral("DELETE ") + m_tabla + m_condicion.texto, m_condicion.valores});
            });
    }

private:
    bool permite(int posicion) const { return m_tipos.mid(posicion, 1) == u"1"; }

    // The condition that finds one source row on a target: its own key values. A table whose key
    // columns the source lacks is found by the request's condition.
    ADODB::Sentencia condicionFila(ADODB::Recordset &fuente) const
    {
        QStringList partes;
        QList<Valor> valores;
        for (size_t n = 0; n < 6; ++n) {
            const QString campo = m_claves[n];
            if (campo.isEmpty())
                continue;
            const int i = fuente.indiceCampo(DB_Dll::StripBrackets(campo));
            if (i < 0)
                return m_condicion;
            const Valor v = fuente.Fields(i).Value();
            if (v.esNull()) {
                partes << campo + QStringLiteral(" IS NULL");
                continue;
            }
            partes << campo + QStringLiteral(" = ?");
            valores << ValorDeColumna(v, fuente.Fields(i).Type(), false);
        }
        if (partes.isEmpty())
            return m_condicion;
        return {QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND ")), valores};
    }

    // E: every source row the request selects, inserted where the target lacks it and updated where
    // the target has it.
    void escribir()
    {
        ModGlobal::Trampa &t = m_trampa;
        if (!permite(0) && !permite(1))
            return;
        auto fuente = std::make_shared<ADODB::Recordset>();
        QString sql = QStringLiteral("SELECT * FROM  ") + m_tabla + m_condicion.texto;
        t.paso([&] { gDB_Dll().AbrirRecordsetConParametros(sql, *fuente, m_condicion.valores); });
        // A table without key columns of its own is found on the target by the request's condition:
        // when the target has no row there, every source row is inserted; otherwise the first source
        // row updates the first row found.
        bool sinClave = false;
        bool insertarResto = false;
        while (!t.abandonada() && fuente->State() == ADODB::adStateOpen && !fuente->Eof()) {
            QCoreApplication::processEvents();
            bool hallado = false;
            auto destino = std::make_shared<ADODB::Recordset>();
            ADODB::Sentencia condicion = m_condicion;
            if (!insertarResto) {
                t.paso([&] {
                    condicion = condicionFila(*fuente);
                    sinClave = mismaCondicion(condicion, m_condicion);
                });
                QString busqueda = QStringLiteral("SELECT * FROM ") + tablaDestino(m_tabla) + condicion.texto;
                if (!t.paso([&] {
                        gDB_DllGrupo().AbrirRecordsetConParametros(busqueda, *destino, condicion.valores);
                        hallado = !destino->Eof();
                    }))
                    break;
            }
            bool ok = true;
            if (!hallado && permite(0))
                t.paso([&] { ok = insertar(*fuente); });
            else if (hallado && permite(1))
                t.paso([&] { ok = actualizar(*fuente, *destino, condicion); });
            if (destino->State() == ADODB::adStateOpen)
                t.paso([&] { gDB_DllGrupo().CierraRecordset(*destino); });
            if (!ok || (sinClave && hallado))
                break; // a refusal was reported: the next target is served
            insertarResto = sinClave;
            if (!t.paso([&] { fuente->MoveNext(); }))
                break;
        }
        t.paso([&] { gDB_Dll().CierraRecordset(*fuente); });
    }

    // E1: the target table's columns of the source row. False when the target refused it.
    bool insertar(ADODB::Recordset &fuente)
    {
        if (m_columnas.isEmpty())
            return true;
        ADODB::Sentencia alta;
        for (const QString &c : m_columnas.split(u',')) {
            ADODB::Field f = fuente.Fields(c);
            alta.valores << ValorDeColumna(f.Value(), f.Type(), false);
        }
        alta.texto = QStringLiteral("INSERT INTO ") + m_tabla + u'(' + m_columnas + QStringLiteral(") ") +
                     QStringLiteral(" VALUES (") +
                     QStringList(alta.valores.size(), QStringLiteral("?")).join(u',') + u')';
        long n = 0;
        const auto falla = gDB_DllGrupo().EjecutaSentencia(alta, n);
        if (!falla)
            return true;
        AvisosProgreso::actual().CartelCerrar();
        Dialogos::MsgBox(QStringLiteral("Error en base de datos ") + falla->Description, vbInformation,
                         QStringLiteral("Atencion"));
        return false;
    }

    // E2: the columns whose value differs (compared exactly, a null read as empty text).
    bool actualizar(ADODB::Recordset &fuente, ADODB::Recordset &destino, const ADODB::Sentencia &condicion)
    {
        static const QStringList nunca = {QStringLiteral("ID"), QStringLiteral("IMAGE"),
                                          QStringLiteral("OBSERVACIONES"),
                                          QStringLiteral("DescripcionAdicional")};
        QStringList asignaciones;
        QList<Valor> valores;
        for (int i = 0; i < destino.FieldCount(); ++i) {
            const QString nombre = destino.Fields(i).Name();
            if (nunca.contains(nombre, Qt::CaseInsensitive))
                continue;
            ADODB::Field f = fuente.Fields(nombre);
            if (destino.Fields(i).Value().textoNoNulo() == f.Value().textoNoNulo())
                continue;
            asignaciones << nombre + QStringLiteral("=?");
            valores << ValorDeColumna(f.Value(), f.Type(), true);
        }
        if (asignaciones.isEmpty())
            return true;
        return ejecutarEnDestino({QStringLiteral("UPDATE ") + m_tabla + QStringLiteral(" SET ") +
                                      asignaciones.join(QStringLiteral("  , ")) + condicion.texto,
                                  valores + condicion.valores});
    }

    // An update or delete on the target; a refusal is recorded in AUX_ERR and shown (H).
    bool ejecutarEnDestino(const ADODB::Sentencia &sentencia)
    {
        DB_Dll &grupo = gDB_DllGrupo();
        long n = 0;
        const auto falla = grupo.EjecutaSentencia(sentencia, n);
        if (!falla)
            return true;
        const ADODB::Error &e = *falla;
        ModGlobal::RegistraErrorAuxErr(sentencia.texto, ToziJix2::NombreEjecutable() + u'/' + grupo.gServidor,
                                       std::int32_t(e.NativeError), e.Description);
        AvisosProgreso::actual().CartelCerrar();
        Dialogos::MsgBox(e.Description + QStringLiteral("\r\nNo se pudo actualizar la base de datos ") +
                             grupo.gDBName + QStringLiteral(" Server: ") + grupo.gServidor,
                         vbCritical, QStringLiteral("Atención"));
        return false;
    }

    QString m_tabla;
    std::int32_t m_operacion;
    ADODB::Sentencia m_condicion;
    ModGlobal::Trampa m_trampa;
    CamposClave m_claves;
    QString m_columnas;
    QString m_tipos;
};

// The password of a point of sale's row; one not under the installation key yet is written back
// under it.
QString clavePuntoDeVenta(const QString &codigo, const QString &descripcion, const QString &guardada)
{
    bool reescribir = false;
    const QString clave = LeeSecretoCompartido(
        guardada,
        QStringLiteral("la clave del punto de venta %1 (V_TA_TPV.PassWord)").arg(descripcion.trimmed()),
        &reescribir);
    if (reescribir) {
        const ADODB::Sentencia cifrada{QStringLiteral("UPDATE V_TA_TPV SET PassWord = ? WHERE CODIGO = ?"),
                                       {Valor(CifraSecretoCompartido(clave)), Valor(codigo)}};
        long n = 0;
        gDB_Dll().EjecutaSentencia(cifrada, n);
    }
    return clave;
}

// The group server's password setting; a value not under the installation key yet is written back
// under it.
QString claveGrupo()
{
    const QString clave = QString::fromLatin1(ClaveGrupoPassword);
    bool reescribir = false;
    const QString valor =
        LeeSecretoCompartido(ModGlobal::Cfg(clave).trimmed(),
                             QStringLiteral("la clave del servidor del grupo (%1)").arg(clave), &reescribir);
    if (reescribir)
        ModGlobal::GrabaDfg(clave, Valor(CifraSecretoCompartido(valor)));
    return valor;
}

} // namespace

Valor ValorDeColumna(const Valor &valor, int tipo, bool Actualizacion)
{
    const bool numero = tipo == ADODB::adInteger || tipo == ADODB::adDouble || tipo == ADODB::adCurrency;
    if (valor.esNull() && (!Actualizacion || numero))
        return Valor::Null();
    const Valor v = ToziJix2::ValorNoNulo(valor);
    if (numero) {
        // A text in a number column (a loose SQLite value) is read as the number it states, so the
        // value is always a number, never the text as written.
        if (v.esTexto()) {
            if (const auto n = Regional::numeroInvariante(v.texto())) {
                bool entero = false;
                const std::int64_t e = n->toLongLong(&entero);
                return entero ? Valor(e) : Valor(QLocale::c().toDouble(*n));
            }
            return Valor(ToziJix2::TextoAImporte(v.texto()));
        }
        if (v.esNumerico() && !v.esEmpty())
            return v;
        return Valor(v.esEmpty() ? Moneda() : v.CCur());
    }
    if (tipo == ADODB::adBoolean) {
        const QString texto = v.textoNoNulo();
        return Valor(!texto.isEmpty() && ModGlobal::TextoABooleano(texto, true) ? 1 : 0);
    }
    if (v.esFecha() && DB_Dll::adodate(tipo))
        return v;
    return Valor(DB_Dll::TextoInvariante(v));
}

void ActualizaGEmpresas(QString &Tabla, std::int32_t Operacion, const Valor &ValorClave1,
                        const Valor &ValorClave2, const Valor &ValorClave3, const Valor &ValorClave4,
                        const Valor &ValorClave5, const Valor &ValorClave6, const QString &Condicion,
                        const QString &, bool)
{
    Tabla = SinMarcaAdmin(Tabla);
    ADODB::Sentencia condicion =
        condicionPedida(Condicion, ObtieneCamposClave(Tabla),
                        {ValorClave1, ValorClave2, ValorClave3, ValorClave4, ValorClave5, ValorClave6});
    if (condicion.texto.isEmpty() && Operacion >= 1 && Operacion <= 3) {
        // It would write over, or delete, every row of the table on every target.
        ModGlobal::ManejaError(
            ErrorVB(5,
                    QStringLiteral("No se replicó el cambio de la tabla %1: no se indicó su clave ni una "
                                   "condición, y se habría aplicado a todas sus filas.")
                        .arg(Tabla),
                    Rutina),
            vbOKOnly + vbExclamation, Rutina);
        return;
    }
    Replica replica(Tabla, Operacion, std::move(condicion));
    ModGlobal::Trampa &t = replica.trampa();
    ADODB::Recordset &lista = listaPuntosDeVenta();
    QString sql = QStringLiteral(
        "SELECT * FROM V_TA_TPV  with(nolock)  WHERE INTERNET = 0 AND BAJA = 0 ORDER BY CODIGO ");
    t.paso([&] { gDB_Dll().AbrirRecordset(sql, lista); });
    const std::optional<QString> bandera = banderaFamilia(Tabla);
    while (!t.abandonada() && lista.State() == ADODB::adStateOpen && !lista.Eof()) {
        t.paso([&] {
            auto texto = [&](const char *campo) {
                return lista.Fields(QString::fromLatin1(campo)).Value().textoNoNulo();
            };
            if (!bandera || (!bandera->isEmpty() && lista.Fields(*bandera).Value().esNull() == false &&
                             lista.Fields(*bandera).Value().CBool()))
                return;
            const QString codigo = texto("CODIGO");
            const QString servidor = texto("Server");
            const QString base = texto("Dbname");
            const QString usuario = LeeSecretoCompartido(
                texto("Usuario"), QStringLiteral("el usuario del punto de venta %1 (V_TA_TPV.Usuario)")
                                      .arg(texto("Descripcion").trimmed()));
            const QString clave = clavePuntoDeVenta(codigo, texto("Descripcion"), texto("PassWord"));
            if (!ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave, codigo, QString(), true)) {
                Dialogos::MsgBox(QStringLiteral("No se pudo conectar al Punto de ventas ") +
                                     texto("Descripcion"),
                                 vbInformation, QStringLiteral("Aviso al operador"));
                return;
            }
            gDB_DllRemota().gCnn().Close();
            gDB_DllRemota().gOpenFlag = false;
            replica.servir(
                {QStringLiteral("111"), ModGlobal::NombreServidor(servidor.trimmed()), base, usuario, clave});
        });
        if (!t.paso([&] { lista.MoveNext(); }))
            break;
    }
    if (t.abandonada() || !EsTablaReplicada(Tabla))
        return;
    Destino grupo;
    const bool leido = t.paso([&] {
        grupo.tipos = ModGlobal::Cfg(QStringLiteral("GRP_Tipos")).trimmed();
        grupo.servidor = ModGlobal::Cfg(QStringLiteral("GRP_Server")).trimmed();
        grupo.base = ModGlobal::Cfg(QStringLiteral("GRP_Base")).trimmed();
        grupo.usuario = LeeSecretoCompartido(ModGlobal::Cfg(QStringLiteral("GRP_User")).trimmed(),
                                             QStringLiteral("el usuario del servidor del grupo (GRP_User)"));
        grupo.clave = claveGrupo();
    });
    if (leido && !t.abandonada()) // never with a login that could not be read
        replica.servir(grupo);
}

} // namespace ModGruposEmp
