#pragma once
// The rules of the scale settings dialog frmProps ("Propiedades de CommPort") without its widgets:
// what the dialog shows of a scale settings file and of the weight tolerance settings, the check of
// its family and tolerance fields, its lookup and its OK. The window (frmprops.h) copies this state
// into its controls after loading and back before each command.
//
//   PropiedadesBalanza p(Balanza::ArchivoVadoza);
//   p.LoadPropertySettings();        // the port lists and options of the file
//   ... the operator edits p.estado ...
//   if (p.Aceptar().cerrar) ...

#include <array>
#include <QString>
#include <QStringList>

namespace Balanza {

// The entries of the dialog's lists, in their order.
QStringList EntradasPuerto();    // "COM1" to "COM16"
QStringList EntradasVelocidad(); // 110 to 256000
QStringList EntradasDatos();     // 4 to 8
QStringList EntradasParidad();   // "Even", "Odd", "None", "Mark", "Space"
QStringList EntradasParada();    // "1", "1.5", "2"

// The number of family exception slots; txtfields 0 to 5 hold their family codes (data fields
// "Fam1" to "Fam6", lookup table "v_ta_familias"), 6 to 11 their tolerances ("Tol_DifKG1" to
// "Tol_DifKG6", a tag of one blank).
inline constexpr int Ranuras = 6;
inline constexpr int AnchoCampo = 4; // family codes and tolerances take at most 4 characters

struct EstadoProps {
    // The selected entry of each list; -1 for none.
    int cboPort = -1, cboSpeed = -1, cboDataBits = -1, cboParity = -1, cboStopBits = -1;
    // The selected option of each group (-1 for none) and what their clicks keep.
    int optFlow = -1, optEcho = -1, OptTipoBalanza = -1;
    int iFlow = 0;
    bool iTempEcho = false;
    int iModelo = 0;
    bool ChkBalanza = false, Chkautomatica = false, ChkPideCanasto = false, ChkImprimir = true;
    QString TxtSegundos, TxtCanasto, TxtTol_DifKG;
    std::array<QString, 2 * Ranuras> txtfields;
    std::array<QString, Ranuras> lblDesc;
};

// The data field and the lookup tag of txtfields(i).
QString DataFieldCampo(int i);
QString TagCampo(int i);

class PropiedadesBalanza {
public:
    // The file the dialog edits (V_MV_PESAJE_VADOZA when none is named).
    explicit PropiedadesBalanza(QString archivo = {});
    const QString &archivo() const { return m_archivo; }

    EstadoProps estado;

    // Opening the dialog: the port settings of the file, the check boxes, seconds, basket, the
    // tolerances and the family slots (each validated, which shows its description); to a user who
    // is not an administrator, the notice that only an administrator may change them.
    void Cargar();
    // The port lists and options of the file, in their order, stopping at the first value that
    // cannot be shown (that one and the later ones stay unselected).
    void LoadPropertySettings();
    // Validates txtfields(i): a family code that exists (its description into lblDesc) or a
    // numeric tolerance; a refusal is told ("Aviso al operador...", critical). True when refused.
    bool CampoValida(int i);
    // "Consultar" on txtfields(i): a family field takes the family chosen in the lookup; then the
    // field is validated as Enter does. True when the field stood (the focus may move on).
    bool Consultar(int i);

    struct ResultadoAceptar {
        bool cerrar = true;
        int campoRechazado = -1; // the txtfields member that refused (the focus goes there)
    };
    // OK: the port, model and use options into the file; for an administrator, after checking the
    // six slots again (the first refusal keeps the dialog open), the basket, seconds and tolerances.
    ResultadoAceptar Aceptar();
    // The administrator's values (Aceptar runs it).
    void GrabaBalanza();

private:
    QString m_archivo;
};

} // namespace Balanza
