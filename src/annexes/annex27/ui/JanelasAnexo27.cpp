#include "JanelasAnexo27.h"

#include "annexes/annex27/Anexo27.h"
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/annex27/ImportacaoPessoalAnterior.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "config/ui/frmConsultaGeral.h"
#include "frmAnexo27.h"
#include "frmAnexo27Cadastro.h"
#include "frmAnexo27Pessoal.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Teclas.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace JanelasAnexo27 {

QString ConsultaCodigo(QWidget* pai, const QString& tabela, const QString& titulo, QString* codigo,
                       QString* descricao)
{
    frmConsultaGeral consulta(pai);
    consulta.tabela = tabela;
    consulta.setWindowTitle(titulo);
    Janelas::ExibeModal(consulta);
    if (codigo) *codigo = consulta.codigo;
    if (descricao) *descricao = consulta.descricao;
    return consulta.selecionado;
}

bool CopiaDoPeriodoAnterior(const Sessao& sessao, GradeRegistro& grade, const QString& tabela,
                            const QString& perguntaExtra)
{
    const Banco banco = sessao.banco;
    const Bimestre periodo = sessao.periodo;
    try {
        const std::optional<Bimestre> origem = Anexo27::PeriodoAnterior(banco, tabela, periodo);
        if (!origem) {
            MostraMensagem(QStringLiteral("Não há Registro no Bimestre Anterior."));
            return false;
        }
        const bool substitui = grade.quantidadeLinhas() > 0;
        const auto pergunta = [](const QString& texto) {
            return MsgBox(texto, Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) ==
                   Resposta::Sim;
        };
        if (substitui && !pergunta(QStringLiteral(
                             "Todos os atuais Cadastros serão substituidas pelos do Bimestre "
                             "Anterior.\rDeseja Continuar ?")))
            return false;
        if (!perguntaExtra.isEmpty() && !pergunta(perguntaExtra)) return false;
        {
            Ampulheta ampulheta;
            grade.cancelaEdicao();
            Anexo27::CopiaPeriodo(banco, tabela, periodo, *origem, substitui);
        }
    } catch (...) {
        // One transaction: nothing of the copy stays.
        MostraErro(QStringLiteral("Erro ao tentar Importar Dados."));
        return false;
    }
    grade.Preenche();
    MostraMensagem(QStringLiteral("Importação realizada com Sucesso."));
    return true;
}

JanelaAnexo::Definicao Janela(const QString& nome, const QString& titulo, QSize tamanho)
{
    return {.nome = nome, .titulo = titulo, .ajuda = 10027, .sucesso = {}, .tamanho = tamanho};
}

GradeRegistro* GradeDoRegistro(const Sessao& s, const DefinicaoRegistro& definicao,
                               const QList<GradeRegistro::Coluna>& colunas, QWidget* pai)
{
    auto* g = new GradeRegistro(RegistroLivre(s.banco, definicao, s.periodo), colunas,
                                {.pergunta = QStringLiteral("Confirma a Exclusão da Linha ?"),
                                 .titulo = QStringLiteral("Atenção"),
                                 .icone = Icone::Pergunta},
                                pai);
    g->setObjectName(QStringLiteral("GridAnexo"));
    g->adicionaEstilo(EstiloAmarelo, QColor(255, 255, 192));
    return g;
}

void BotoesRegistro(QWidget& janela, QHBoxLayout& botoes, GradeRegistro& grade,
                    const std::function<void()>& importar)
{
    QPushButton* bImportar = Botao(&janela, QStringLiteral("cmdImportar"),
                                   QStringLiteral("&Importar do Bimestre Anterior"));
    QPushButton* bExcluir =
        Botao(&janela, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes.addWidget(bImportar);
    botoes.addWidget(bExcluir);
    QObject::connect(bImportar, &QPushButton::clicked, &janela, importar);
    QObject::connect(bExcluir, &QPushButton::clicked, &grade, [&grade] { grade.excluiLinha(); });
}

void FiltraTeclaDataDigitada(EstadoTexto& estado, int& codigo)
{
    FiltraTeclaInteiro(codigo);
    const QString barra = InsereBarraData(estado.texto);
    if (codigo != 0 && !barra.isEmpty() && estado.inicio == estado.texto.size()) {
        estado.texto = barra;
        estado.inicio = int(barra.size());
    }
}

GradeRegistro::Coluna ComCpf(GradeRegistro::Coluna coluna)
{
    coluna.mostra = &Anexo27::CpfMostrado;
    coluna.grava = [](const QVariant& v) -> QVariant { return Anexo27::CpfDaCelula(v.toString()); };
    return coluna;
}

GradeRegistro::Coluna ComData(GradeRegistro::Coluna coluna)
{
    coluna.mostra = [](const QVariant& v) -> QVariant {
        return v.typeId() == QMetaType::QDate ? QVariant(FormataDataTela(v.toDate())) : v;
    };
    return coluna;
}

GradeRegistro::Coluna ComCodigo(GradeRegistro::Coluna coluna, int n)
{
    coluna.grava = [n](const QVariant& v) -> QVariant { return Anexo27::CodigoDaEscolha(v, n); };
    return coluna;
}

void RegistraJanelasAnexo27()
{
    for (const Anexo27::Cadastro* c : Anexo27::Cadastros())
        RegistraJanela(c->janela, [c](QWidget* p, const Sessao& s) {
            return new frmAnexo27Cadastro(s, *c, p);
        });
    RegistraJanela(QStringLiteral("frmAnexo27Pessoal"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo27Pessoal(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo27"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo27(s, p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo27Pessoal"), [](const Sessao& s) {
        return ImportadorAnexo27DaSessao(s, [](const QString& contexto) { MostraErro(contexto); });
    });
    // No menu opens it: the Annex 18 import item goes to the generic window.
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo18"), [](const Sessao& s) {
        return ImportadorPessoalAnteriorDaSessao(s);
    });
}

} // namespace JanelasAnexo27

// The build's list of annex folders calls this one.
void RegistraJanelas_annex27()
{
    JanelasAnexo27::RegistraJanelasAnexo27();
}
