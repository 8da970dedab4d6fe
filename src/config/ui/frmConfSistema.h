#pragma once

#include "config/Configuracao.h"
#include "platform/Banco.h"

#include <QDialog>
#include <QList>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Configuração do Sistema": the current body's settings row, its address and
// transparency portal, and the three persons responsible for the open period;
// the choice of another body, the import of last year's settings and, on
// closing, the save, or the removal of a body left without valid settings.
class AlteracoesPendentes;

class frmConfSistema : public QDialog
{
    Q_OBJECT
public:
    explicit frmConfSistema(QWidget* pai = nullptr);
    ~frmConfSistema() override;

    // The file dialog in which last year's database is chosen; answers the
    // chosen file's path, empty when cancelled. Tests replace it.
    using SeletorArquivo = std::function<QString(QWidget* pai, const QString& titulo,
                                                 const QString& pasta, const QString& filtro)>;
    static SeletorArquivo InstalaSeletorArquivo(SeletorArquivo seletor);

    // What the form shows, and back.
    Configuracao::FormConfiguracao leForm() const;
    void escreveForm(const Configuracao::FormConfiguracao& f);

    void CarregaConfiguracao();
    bool ValidaConfiguracao();
    bool GravaConfiguracao();
    void LabelsVisiveis();
    // Opens last year's database at the path the window keeps.
    bool AbreBanco2005();
    const QString& caminhoAnterior() const { return m_caminhoAnterior; }

    // Each time the window becomes active: the first tab, tabs 4 and 5 hidden.
    void Activate();
    // The Annex 14 import asks for the integration tab: it stays shown and
    // selected in this opening.
    void ExibeAbaIntegracao();

    // A close request ("&Fechar", the close box, Esc): save and close, stay
    // open, or remove the body and end the program.
    void reject() override;
    void done(int resultado) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct CamposPessoa;
    void montaJanela();
    QWidget* montaAbaOrgao();
    QWidget* montaAbaPessoa(CamposPessoa& c, int tipo);
    QWidget* montaAbaIntegracao();
    QWidget* montaAbaArquivos();
    void Load();
    bool PedidoFechar();
    void cmdAplicarConf_Click();
    void cmdLoc_Click();
    void cmdImportar_Click();
    void VerificaPastaPadrao();
    void SelecionaBancoAnterior();
    void TabConf_Click(int aba);
    void OptionPossuiPortalTransp_Click(int indice);
    // The red warning shows while the portal question has no answer.
    void mostraAtencaoPortal();
    void saiCGC();
    void saiCPF(QLineEdit* campo);
    static void leCampos(const CamposPessoa& c, Configuracao::Responsavel& r);
    static void escreveCampos(CamposPessoa& c, const Configuracao::Responsavel& r);

    QString m_codigoNaCarga;
    QString m_caminhoAnterior;
    Banco m_bancoAnterior;
    bool m_abaIntegracao = false;
    bool m_saiuParaCaixa = false;
    // The integration choice is stored by "Aplicar" only: the close asks for it.
    AlteracoesPendentes* m_alteracoes = nullptr;

    QLineEdit* m_txtCod = nullptr;
    QLineEdit* m_txtOrgao = nullptr;
    QPushButton* m_cmdLoc = nullptr;
    QCheckBox* m_chkBackup = nullptr;
    QPushButton* m_cmdImportar = nullptr;
    QTabWidget* m_tab = nullptr;
    QLineEdit* m_txtCGC = nullptr;
    QLineEdit* m_txtEndereco = nullptr;
    QLineEdit* m_txtComplemento = nullptr;
    QLineEdit* m_txtBairro = nullptr;
    QLineEdit* m_txtCidade = nullptr;
    QLineEdit* m_txtCEP = nullptr;
    QComboBox* m_cmbUF = nullptr;
    QButtonGroup* m_portal = nullptr;
    QRadioButton* m_portalSim = nullptr;
    QRadioButton* m_portalNao = nullptr;
    QLabel* m_lblLink = nullptr;
    QLineEdit* m_txtLink = nullptr;
    QLabel* m_lblAtencao = nullptr;
    QCheckBox* m_chkSet = nullptr;
    QGroupBox* m_frame = nullptr;
    QLabel* m_lblRREO = nullptr;
    QList<QLabel*> m_rotulos; // caption labels of tabs 0 to 3
    CamposPessoa* m_informacao = nullptr;
    CamposPessoa* m_preenchimento = nullptr;
    CamposPessoa* m_contabilidade = nullptr;
};
