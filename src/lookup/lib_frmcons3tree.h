#pragma once
// Lib_FrmCons3Tree: the lookup window of hierarchical codes (article families, positions, cost
// centres, accounts). The rows of the query (first column the code, second the description) become
// nodes of a tree, each under its parent: for the families by the parent the query gives, for any
// other query under the longest code already in the tree that its own code begins with. The
// operator finds a node by typing, narrows the query with F5, checks whole branches, and gets back
// the chosen code checked against its master table, or the codes of the checked nodes.
//
// Node keys: the root "A" (text "Consulta..."), every other node "A" followed by its code exactly as
// the query returns it; a node's text is the code, " - " and the description.

#include "lookup/formularios_consulta.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Lib_FrmCons3Tree : public QWidget, public FormularioConsultaArbol {
    Q_OBJECT
public:
    explicit Lib_FrmCons3Tree(QWidget *padre = nullptr);
    ~Lib_FrmCons3Tree() override;

    RefColeccion CmpsDevueltos; // set to nothing by Cancel

    // ---- Controls ------------------------------------------------------------------------------
    QWidget *picFields = nullptr;
    QList<QComboBox *> CmbSearch; // one element
    QTreeWidget *TreeV = nullptr;
    QWidget *Frame1 = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QPushButton *CmdNueva = nullptr;

    // ---- The lookup class's side ---------------------------------------------------------------
    void MostrarModal() override;
    void Descargar() override;

    // The families tree: the families under the family whose code they extend.
    void ArmarTreeVFamilias();

    // ---- Events --------------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void CmbSearch_Change(int Index);
    // F5: the query narrowed by its description with the field's text.
    void NarrowSearch(int Index);
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdNueva_Click();
    // The operator checked or unchecked a node: its branch follows, six levels down.
    void TreeV_NodeCheck(QTreeWidgetItem *nodo);

    // ---- Nodes ---------------------------------------------------------------------------------
    // The nodes in the tree's order (the order they were added, the root first).
    const QList<QTreeWidgetItem *> &Nodos() const { return m_nodos; }
    QTreeWidgetItem *Nodo(const QString &clave) const { return m_claves.value(clave); }
    QString Clave(const QTreeWidgetItem *nodo) const;
    bool Cargada() const { return m_cargada; }
    // The values bound to the markers of sql (those of the last narrowing while sql is its query).
    QList<Valor> ValoresConsulta() const
    {
        return sql == m_consultaAcotada ? m_valoresAcotada : QList<Valor>();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void ArmarTreeVAutomatico();
    void vaciar();
    QTreeWidgetItem *agregarRaiz();
    QTreeWidgetItem *agregarNodo(QTreeWidgetItem *padre, const QString &clave, const QString &texto);
    // Opens the query and adds one node per row under the parent padreDe gives.
    void
    armar(const QString &rutina, const QString &consulta,
          const std::function<QTreeWidgetItem *(const QString &clave, const QList<Valor> &fila)> &padreDe);

    bool m_cargada = false;
    bool m_marcando = false;
    QString m_primeraConsulta;
    // The query of the last narrowing and the values bound to its markers (only while sql is it).
    QString m_consultaAcotada;
    QList<Valor> m_valoresAcotada;
    QList<QTreeWidgetItem *> m_nodos;
    QHash<QString, QTreeWidgetItem *> m_claves;
    QHash<QString, QTreeWidgetItem *> m_clavesSinCaso; // upper-case key -> first node with it
    QHash<const QTreeWidgetItem *, QString> m_claveDe;
};
