#pragma once

#include "ModeloEmpenhos.h"
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/EntradaAnexo14.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QList>
#include <QString>

class QLabel;
class QTableView;
class QWidget;

// What the files of the Annex 14 window share: the columns of the lower tabs'
// grids (from 1, in the order their set-up adds them) and the small helpers every
// tab uses.
namespace TelaAnexo14 {

using ColE = ModeloEmpenhos::Col;

enum class ColL {
    Id = 1,
    Bim,
    IdEmpenho,
    Processo,
    Nota,
    ProcessoPagamento,
    TipoDocFiscal,
    DocFiscal,
    Serie,
    DataEmissao,
    Chave,
    ValorFaturado,
    DocLiquidacao,
    DataLiquidacao,
    Valor,
    Credor,
    Responsavel,
    IdCredor,
    IdResponsavel
};
enum class ColP {
    Id = 1,
    Bim,
    IdLiquidacao,
    Processo,
    Nota,
    ProcessoPagamento,
    IdConta,
    Conta,
    Documento,
    TipoDocumento,
    Data,
    Credor,
    Valor,
    Retencao,
    IdCredor
};
// The three annulment tabs share their columns.
enum class ColA { Bim = 1, Id, Nota, Valor, Motivo, Data };

inline const QString ErroCarregar = QStringLiteral("Erro ao tentar carregar formulário.");

// A value list; `vazio` is its only item when the table has none.
QList<ItemLista> itens(const QList<Anexo14::Opcao>& opcoes, const QString& vazio);
// A value-list column shows texts, so it stands to the left as texts do.
void alinhaListas(Grade& g);
// A column narrower than its caption is widened to it (hidden columns stay).
void alargaAosTitulos(QTableView& v);
ColunaGrade coluna(const char* titulo, int largura, int tamanho = 0,
                   TipoValor tipo = TipoValor::Texto);
ColunaGrade oculta(const char* titulo, TipoValor tipo = TipoValor::Inteiro);
// A label of a strip, never narrowed below its text.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto);
// The strip of a tab under a commitment: the commitment's process, note and
// institutional class (labels Label19_<base>.., Label18_<base>..), then the
// count "Qtd_<aba>" and total "Total_<aba>" of the tab's rows.
QList<QWidget*> faixaEmpenho(QWidget* pai, int aba, int base);
QString pessoaTexto(const Pessoas::PessoaEscolhida& p);
// The authoriser of a commitment and the person responsible for a liquidation
// are natural persons (a CPF); another choice is refused with its box.
bool pessoaFisica(const Pessoas::PessoaEscolhida& p);
// A cell's notice shown, and the cell emptied, zeroed or given back its value;
// the grid keeps the focus for the correction.
void mostraAviso(Grade& g, int coluna, const Anexo14::AvisoCelula& a, bool* cancelar = nullptr);
// A row's refusal: a warning box or the program's notice, as the check says.
void mostraRecusa(const Anexo14::Recusa& r);

// The chain's writer on the session of the moment.
Anexo14::Cadeia CadeiaDe(const Sessao& sessao);
// What is left to pay of the commitment; a failure shows "Erro ao Tentar Obter
// Saldo." and answers 0.
Moeda SaldoAPagar(const Banco& banco, const QString& idEmpenho);

} // namespace TelaAnexo14
