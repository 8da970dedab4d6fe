#pragma once

#include "JanelaConsulta.h"
#include "config/Pessoas.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Pessoas": the person lookup of the annex windows. Lists the register (removed
// persons included) by type, number, name and the expense-authoriser mark, and
// hands the chosen person back to the window that opened it, which writes it
// into its own row. Modal; closing it without a choice hands nothing back.
class frmLocalizaPessoas : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmLocalizaPessoas(QWidget* pai = nullptr);

    // The person chosen, once the window has closed with a choice.
    const std::optional<Pessoas::PessoaEscolhida>& escolhida() const { return m_escolhida; }

    void FormataGrid();
    // The list from the filters filled in (no more than a thousand rows).
    void PreencheGrid(const Pessoas::Comando& comando);

    // "Imprimir" prints the bodies list, which the bodies windows own; they install it.
    static void DefineImpressaoOrgaos(std::function<void()> imprime);

Q_SIGNALS:
    void pessoaEscolhida(const Pessoas::PessoaEscolhida& pessoa);

private:
    void Load();
    void Consultar();
    void NovaConsulta();
    void Imprimir();
    bool entregaLinha(int linha) override;
    void semEscolha() override;

    QComboBox* m_cmbTipo;
    QLineEdit* m_txtDocumento;
    QLineEdit* m_txtNome;
    QCheckBox* m_checkOrdenador;
    std::optional<Pessoas::PessoaEscolhida> m_escolhida;
};

// Shows the lookup modally; answers the person chosen, nothing when it was closed.
std::optional<Pessoas::PessoaEscolhida> LocalizaPessoa(QWidget* pai = nullptr);
