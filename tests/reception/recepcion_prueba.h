#pragma once
// The reception form's state on the company schema of this run's engine: settings written into
// TA_CONFIGURACION, a command bar without its widget that raises its clicks into the state, a window
// double that records what the state asks of it, the INI and default text files in a folder of the
// test, and the end of the program recorded.

#include "controls/barrautiljix.h"
#include "db/modglobal_sesion.h"
#include "db/sentencia_texto.h"
#include "platform/ini.h"
#include "reception/formulario/estado_recepcion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <QTemporaryDir>

namespace prueba {

// The bar's clicks (KeyAnalisis) reach the state, as the widget's signal does in the window.
class BarraRecepcionPrueba : public BarraUtilJix {
public:
    Recepcion::EstadoRecepcion *estado = nullptr;

protected:
    void alClick(QString &BTag) override
    {
        if (estado)
            estado->UtilJix1_click(BTag);
    }
};

// The window: PLANILLA recorded; CERRAR runs the unload, as the window's close does.
class VentanaRecepcionPrueba : public Recepcion::VentanaRecepcion {
public:
    Recepcion::EstadoRecepcion *estado = nullptr;
    QStringList planillas;
    int descargas = 0;
    QStringList programas;
    // The query as its text with the values written in, then the title.
    void MuestraPlanilla(const ADODB::Sentencia &consulta, const QString &titulo) override
    {
        planillas << TextoSentencia(consulta) + u'|' + titulo;
        consultas << consulta;
    }
    QList<ADODB::Sentencia> consultas;
    void MenuExes(const QString &programa, const QString &parametro) override
    {
        programas << programa + u'|' + parametro;
    }
    void Descargar() override
    {
        ++descargas;
        if (estado)
            estado->Form_Unload();
    }
    // The date picker: the date scripted (empty: none chosen), the texts it was opened on.
    QString fechaElegida;
    QStringList fechasAbiertas;
    QString ElegirFecha(const QString &actual) override
    {
        fechasAbiertas << actual;
        return fechaElegida;
    }
    // The task data dialog: what it was opened on, and what the operator leaves in it (unset: the
    // values as they came).
    std::vector<DatosAdicTarea> datosAbiertos;
    std::function<void(DatosAdicTarea &)> alCerrarDatos;
    void DatosAdicionalesTarea(DatosAdicTarea &datos) override
    {
        datosAbiertos.push_back(datos);
        if (alCerrarDatos)
            alCerrarDatos(datos);
    }
    // The desktop's icons: every file has one but those named here.
    QStringList sinIcono;
    bool TieneIcono(const QString &ruta) override { return !sinIcono.contains(ruta); }
};

class ConRecepcion : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        Recepcion::fijarFinDelPrograma([this] { ++finesDelPrograma; });
    }
    void TearDown() override
    {
        Recepcion::fijarFinDelPrograma({});
        Ini::fijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    void ajuste(const char *clave, const char *valor)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', '%1', '%2')")
                          .arg(QString::fromLatin1(clave), QString::fromUtf8(valor)));
    }
    // A form of the given class on the bar and window of the fixture.
    // What follows a save (e-mail trigger, print) is left out; the tests of those steps put their
    // doubles in.
    template <class F = Recepcion::EstadoRecepcion> std::unique_ptr<F> formulario()
    {
        auto f = std::make_unique<F>(barra, ventana);
        f->mServiciosTrasGrabar = {};
        barra.estado = f.get();
        ventana.estado = f.get();
        return f;
    }
    QString archivo(const char *nombre) const
    {
        return QDir(carpeta.path()).filePath(QString::fromLatin1(nombre));
    }

    QTemporaryDir carpeta;
    BarraRecepcionPrueba barra;
    VentanaRecepcionPrueba ventana;
    int finesDelPrograma = 0;
};

} // namespace prueba
