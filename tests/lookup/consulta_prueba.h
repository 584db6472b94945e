#pragma once
// Fixture of the lookup tests: the database of this run with the schema, a fresh lookup class,
// settings from a table of the test, the mask file in a temporary program folder, and a scripted
// list lookup form that records what the class handed it and answers the way an operator would:
// it runs its query through the main database object and picks a row, or cancels.

#include "db/db_dll.h"
#include "lookup/formularios_consulta.h"
#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"
#include "platform/ini.h"
#include "schema/esquema.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace prueba {

// What the class had set on a form when it showed it.
struct FormaVista {
    QString sql;
    QList<Valor> Parametros;
    QString CampoDevuelto;
    QString CampoBusqueda;
    QString FiltroInicial;
    QString ValoresDefault;
    QString gConnString;
    QString MuestraStock;
    Valor StkNivel1;
    bool CheckBoxes = false;
    bool UsaCantidades = false;
    bool OrdenarPorLwv = false;
    bool CfgUsaConsultaLIKE = false;
    bool desmarcada = false;   // the class unchecked every row before showing it
    bool conDevueltos = false; // CmpsDevueltos was a collection
    QStringList CmpsDevueltos;
    bool arbol = false;
};

class FormaGuionada;
using AccionForma = std::function<void(FormaGuionada &)>;

class FormaGuionada : public FormularioConsultaLista {
public:
    FormaGuionada(AccionForma accion, QList<FormaVista> &vistas, int &descargas)
        : m_accion(std::move(accion)), m_vistas(vistas), m_descargas(descargas)
    {
    }

    void DesmarcarTodos() override
    {
        cargar();
        m_desmarcada = true;
    }
    void MostrarModal() override
    {
        cargar();
        FormaVista v;
        v.sql = sql;
        v.Parametros = Parametros;
        v.CampoDevuelto = CampoDevuelto;
        v.CampoBusqueda = CampoBusqueda;
        v.FiltroInicial = FiltroInicial;
        v.ValoresDefault = ValoresDefault;
        v.gConnString = gConnString;
        v.MuestraStock = MuestraStock;
        v.StkNivel1 = StkNivel1;
        v.CheckBoxes = CheckBoxes;
        v.UsaCantidades = UsaCantidades;
        v.OrdenarPorLwv = OrdenarPorLwv;
        v.CfgUsaConsultaLIKE = CfgUsaConsultaLIKE;
        v.desmarcada = m_desmarcada;
        v.conDevueltos = CmpsDevueltos != nullptr;
        if (CmpsDevueltos) {
            for (const Valor &c : std::as_const(*CmpsDevueltos))
                v.CmpsDevueltos << c.textoNoNulo();
        }
        m_vistas << v;
        if (m_accion)
            m_accion(*this);
        else
            cancelar();
    }
    void Descargar() override { ++m_descargas; }

    // The rows of the form's query, each as column name (upper case) -> value, read the way the
    // list form reads them.
    QList<QHash<QString, Valor>> filas()
    {
        QList<QHash<QString, Valor>> r;
        ADODB::Recordset rs;
        QString texto = sql;
        if (Parametros.isEmpty())
            gDB_Dll().AbrirRecordset(texto, rs);
        else
            gDB_Dll().AbrirRecordsetConParametros(texto, rs, Parametros);
        if (rs.State() == ADODB::adStateClosed)
            return r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QHash<QString, Valor> fila;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fila.insert(rs.Fields(i).Name().toUpper(), rs.Fields(i).Value());
            r << fila;
        }
        gDB_Dll().CierraRecordset(rs);
        return r;
    }
    // OK on a row: the further columns into Valores, the returned column into ValorDevuelto.
    void aceptar(const QHash<QString, Valor> &fila)
    {
        if (!Valores)
            Valores = nuevaColeccion();
        Valor ultimo = QString();
        if (CmpsDevueltos) {
            for (const Valor &c : std::as_const(*CmpsDevueltos)) {
                ultimo = fila.value(c.textoNoNulo().toUpper()).textoNoNulo();
                Valores->append(ultimo);
            }
        }
        if (!CampoDevuelto.trimmed().isEmpty())
            ultimo = fila.value(CampoDevuelto.toUpper()).textoNoNulo();
        ValorDevuelto = ultimo;
    }
    // OK on the row of the query whose column has that value (trimmed); fails the test when none.
    void elegir(const QString &columna, const QString &valor)
    {
        for (const auto &fila : filas()) {
            if (fila.value(columna.toUpper()).textoNoNulo().trimmed() == valor) {
                aceptar(fila);
                return;
            }
        }
        ADD_FAILURE() << "no row with " << columna.toStdString() << " = " << valor.toStdString() << " in "
                      << sql.toStdString();
    }
    void cancelar()
    {
        ValorDevuelto = QString();
        CmpsDevueltos.reset();
        Valores.reset();
    }

private:
    // Loading: the collections of results are created empty.
    void cargar()
    {
        if (m_cargada)
            return;
        m_cargada = true;
        Valores = nuevaColeccion();
        Cantidades = nuevaColeccion();
    }

    AccionForma m_accion;
    QList<FormaVista> &m_vistas;
    int &m_descargas;
    bool m_cargada = false;
    bool m_desmarcada = false;
};

class ConConsultas : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        m_lector = Ajustes::instalar([this](const QString &clave, const QString &) -> std::optional<QString> {
            for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it) {
                if (it.key().compare(clave, Qt::CaseInsensitive) == 0)
                    return it.value();
            }
            return std::nullopt;
        });
        m_fabrica = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            AccionForma accion;
            if (!acciones.empty()) {
                accion = std::move(acciones.front());
                acciones.pop_front();
            }
            return std::make_unique<FormaGuionada>(std::move(accion), vistas, descargas);
        });
        Ini::fijarCarpetaPrograma(programa.path());
        rutaMascaras = programa.filePath(QStringLiteral("consultas.qzv"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(acciones.empty()) << "form answers left unused";
        Ini::fijarCarpetaPrograma({});
        VentanasConsulta::fijarFabricaLista(std::move(m_fabrica));
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }

    // The lookup class of the program, pointed at the mask file of this test (masks on).
    Lib_ClsCons3 &consulta()
    {
        Lib_ClsCons3 &c = gLib_ClsCons3();
        c.gUsarMascarasConsultas = true;
        c.gRutaMascaraConsultas = rutaMascaras;
        return c;
    }

    void ejecutar(const QString &sql) { ConObjetoDB::ejecutar(*db, sql); }

    // The default masks in the mask file of this test.
    void mascarasPorDefecto()
    {
        consulta();
        ModGlobal::GrabaMascarasConsultaDefault(rutaMascaras);
        ASSERT_TRUE(QFile::exists(rutaMascaras));
    }
    // Appends a mask of a table to the mask file of this test.
    void agregarMascara(const QString &tabla, const QString &campos, const QString &condicion = QString())
    {
        ModGlobal::MascaraConsulta m;
        m.Alias = tabla;
        m.Tabla = tabla;
        m.Campos = campos;
        m.Condicion = condicion;
        ModGlobal::AgregaMascaraConsulta(rutaMascaras, m);
    }

    // The next forms shown answer with these actions, in order.
    void alMostrar(AccionForma accion) { acciones.push_back(std::move(accion)); }
    static AccionForma elegir(const QString &columna, const QString &valor)
    {
        return [columna, valor](FormaGuionada &f) { f.elegir(columna, valor); };
    }
    static AccionForma cancelar()
    {
        return [](FormaGuionada &f) { f.cancelar(); };
    }

    QHash<QString, QString> ajustes;
    QTemporaryDir programa;
    QString rutaMascaras;
    std::deque<AccionForma> acciones;
    QList<FormaVista> vistas;
    int descargas = 0;
    DialogosDePrueba dialogos;

private:
    Ajustes::Lector m_lector;
    VentanasConsulta::FabricaLista m_fabrica;
};

} // namespace prueba
