#pragma once
// The FTP window: one FTP server worked by hand. Connect with server, user and password (the last
// ones remembered for the user, the password enciphered under the user's key), the current remote
// folder and its contents, folders entered by double-click or typed, a local file uploaded into the
// current folder, the selected file downloaded, items renamed and deleted, folders created, and the
// connection and transfer modes. A stand-alone tool: the program's «ftp» first window.

#include "messaging/ftp/cftp.h"

#include <QDialog>
#include <QElapsedTimer>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmMainFTP : public QDialog {
    Q_OBJECT
public:
    explicit frmMainFTP(QWidget *parent = nullptr);
    ~frmMainFTP() override;

    // Creates the FTP object, fills the connection boxes from the saved settings, passive and binary.
    void Form_Load();

    // The saved settings: application "ZERUVUzivedo", section "Settings".
    static QString leerAjuste(const QString &clave);
    static void guardarAjuste(const QString &clave, const QString &valor);
    // A file's attribute cells (" A ", " - ", ...), nine of three characters.
    static QString TextoAtributos(const cDirItem &item);

    void cmdConnect_Click();
    void cmdDisconnect_Click();
    void cmdDownload_Click();
    void cmdUpload_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void cmdCreateDir_Click();
    void lv_DblClick();
    void TxtDir_Enter();
    void ActualizaLista();

    cFTP &ftp() { return *mFTP; }

    QLineEdit *txtServer = nullptr;
    QLineEdit *txtUser = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLineEdit *TxtProxy = nullptr;
    QLineEdit *TxtProxyPass = nullptr;
    QLineEdit *TxtDir = nullptr;
    QPushButton *cmdConnect = nullptr;
    QPushButton *cmdDisconnect = nullptr;
    QPushButton *cmdDownload = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdUpload = nullptr;
    QPushButton *cmdRename = nullptr;
    QPushButton *cmdCreateDir = nullptr;
    QRadioButton *optBin = nullptr;
    QRadioButton *optAscii = nullptr;
    QRadioButton *optActive = nullptr;
    QRadioButton *optPassive = nullptr;
    QTreeWidget *lv = nullptr;
    QProgressBar *pb = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mFTP_FileTransferProgress(qint64 lCurrentBytes, qint64 lTotalBytes);
    // The selected file's name, or empty with nothing selected, the row ".." or a folder.
    QString archivoElegido() const;
    bool esCarpeta(const QString &nombre) const;
    void error();

    std::unique_ptr<cFTP> mFTP;

public:
    // The server's port: the FTP port (tests point it at their own server).
    int puerto = 21;
};
