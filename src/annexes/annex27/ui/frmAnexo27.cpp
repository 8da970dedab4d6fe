#include "frmAnexo27.h"

#include "JanelasAnexo27.h"
#include "annexes/annex27/Anexo27.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/GradesRegistros.h"
#include "platform/Mensagens.h"
#include "platform/Teclas.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QLabel>
#include <QVBoxLayout>

static const Descricao27::Nomes& N = Descricao27::Nome();
using Col = frmAnexo27::Col;

namespace {

using JanelasAnexo27::EstiloAmarelo;

QList<GradeRegistro::Coluna> Colunas()
{
    using P = GradeRegistro::Papel;
    const auto texto = [](const char* titulo, int largura, int tamanho, bool editavel = true,
                          bool botao = false, const QString& estilo = {}) {
        return GradeRegistro::Coluna{{.titulo = QString::fromUtf8(titulo),
                                      .largura = largura,
                                      .tamanhoMaximo = tamanho,
                                      .editavel = editavel,
                                      .botao = botao,
                                      .estilo = estilo}};
    };
    const auto valor = [](const char* titulo) {
        return GradeRegistro::Coluna{{.titulo = QString::fromUtf8(titulo),
                                      .largura = 1500,
                                      .tamanhoMaximo = 20,
                                      .tipo = TipoValor::Valor}};
    };
    return {
        {{.titulo = N.id,
          .largura = 500,
          .tipo = TipoValor::Inteiro,
          .visivel = false,
          .editavel = false},
         P::Numero},
        {{.titulo = N.periodo, .largura = 500, .visivel = false, .editavel = false}, P::Periodo},
        texto("Matrícula", 1500, 10, true, false, EstiloAmarelo),
        JanelasAnexo27::ComCpf(texto("CPF", 1500, 14)),
        texto("Nome", 2000, 100, false),
        texto("Vínculo", 1000, 20),
        JanelasAnexo27::ComData(texto("Dt.Admissão", 1500, 10)),
        JanelasAnexo27::ComData(texto("Dt.Afastamento", 1500, 10)),
        texto("Cod.Cargo", 1000, 50, true, true),
        texto("Cargo", 2000, 60, false, false, EstiloCinza),
        JanelasAnexo27::ComCodigo(texto("Nível Funcional", 2000, 50, true, true), 4),
        texto("Cod.Lotação", 1000, 50, true, true),
        texto("Lotação", 2000, 60, false, false, EstiloCinza),
        JanelasAnexo27::ComCodigo(texto("Forma Ingresso", 2000, 50, true, true), 2),
        JanelasAnexo27::ComCodigo(texto("Forma Afastamento", 2000, 50, true, true), 2),
        {{.titulo = QStringLiteral("Situação Funcional"),
          .largura = 2000,
          .lista = {{QStringLiteral("1"), QStringLiteral("Ativo")},
                    {QStringLiteral("2"), QStringLiteral("Inativo")},
                    {QStringLiteral("3"), QStringLiteral("Pensionista")}}}},
        valor("Vencimento Base"),
        valor("Outras Vantagens"),
        valor("INSS"),
        valor("IRRF"),
        valor("Outros Descontos"),
    };
}

} // namespace

frmAnexo27::frmAnexo27(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  JanelasAnexo27::Janela(
                      QStringLiteral("frmAnexo27"),
                      QStringLiteral("Anexo 27 - Informações do FUNDEB - Folha de Pagamento"),
                      {15000, 7500}),
                  pai)
{
    m_grade = JanelasAnexo27::GradeDoRegistro(sessao(), Anexo27::DefinicaoFolha(), Colunas(), this);
    m_grade->definePaginada(true);
    m_grade->aceita = [this](const LinhaConfirmada& linha) {
        if (!linha.nova()) return true;
        try {
            if (!Anexo27::ExisteChaveFolha(
                    sessao().banco, sessao().periodo, linha.texto(Col::Matricula),
                    Anexo27::CpfDaCelula(linha.texto(Col::CPF)), linha.texto(Col::Vinculo)))
                return true;
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao Verificar Chave."));
            return true;
        }
        MostraMensagem(Anexo27::AvisoChaveFolha);
        // The other checks still speak, then the row stays in edit.
        const QString falta = m_grade->critica(linha);
        if (!falta.isEmpty()) MostraMensagem(falta);
        return false;
    };
    m_grade->critica = [](const LinhaConfirmada& linha) {
        Anexo27::LinhaFolha l;
        l.matricula = linha.texto(Col::Matricula);
        l.cpf = linha.texto(Col::CPF);
        l.vinculo = linha.texto(Col::Vinculo);
        l.admissao = LeData(linha.texto(Col::DataAdmissao)).value_or(QDate());
        l.codCargo = linha.texto(Col::CodCargo);
        l.nivel = linha.texto(Col::NivelFuncional);
        l.codLotacao = linha.texto(Col::CodLotacao);
        l.formaIngresso = linha.texto(Col::FormaIngresso);
        l.situacao = linha.valor(Col::SituacaoFuncional).toString();
        l.vencimento = linha.valor(Col::VencimentoBase);
        return Anexo27::CriticaFolha(l);
    };
    GradesRegistros::DatasEmTexto(*m_grade, {int(Col::DataAdmissao), int(Col::DataAfastamento)});
    m_grade->aposEditar = [this](int coluna) { aposEditar(coluna); };
    // A row written goes back to Matrícula, once the grid is done with the row
    // (it may still move on to where the user was going).
    const auto voltaAMatricula = [g = m_grade](bool falhou) {
        if (falhou) return;
        QMetaObject::invokeMethod(
            g, [g] { g->defineColunaAtual(Col::Matricula); }, Qt::QueuedConnection);
    };
    connect(m_grade, &Grade::inclusao, this,
            [voltaAMatricula](const BufferLinha&, bool& falhou) { voltaAMatricula(falhou); });
    connect(m_grade, &Grade::atualizacao, this,
            [voltaAMatricula](int, const BufferLinha&, bool& falhou) { voltaAMatricula(falhou); });
    connect(m_grade, &Grade::antesEdicao, this, [this](int coluna, bool&) {
        if (coluna == int(Col::Matricula) || coluna == int(Col::CPF) || coluna == int(Col::Vinculo))
            m_grade->defineEditavel(coluna, m_grade->naLinhaNova());
    });
    connect(m_grade, &Grade::teclaPressionada, this,
            [](int coluna, EstadoTexto& estado, int& codigo) {
                if (codigo == Tecla::Retrocesso || codigo == 0) return;
                const Col c = Col(coluna);
                if (c == Col::CPF || c == Col::Vinculo) FiltraTeclaInteiro(codigo);
                if (c == Col::DataAdmissao || c == Col::DataAfastamento) {
                    JanelasAnexo27::FiltraTeclaDataDigitada(estado, codigo);
                }
            });
    connect(m_grade, &Grade::botaoCelula, this, [this](int coluna) { botao(coluna); });
    auto* nota = new QLabel(
        QStringLiteral("As informações a serem informadas nos campos : Vencimento Base, Outras "
                       "Vantagens, INSS, IRRF, e Outros Descontos, devem corresponder aos "
                       "valores acumulados até o bimestre referente."),
        this);
    nota->setObjectName(QStringLiteral("Label2"));
    nota->setWordWrap(true);
    JanelasAnexo27::BotoesRegistro(*this, *botoes(), *m_grade, [this] { Importar(); });
    corpo()->addWidget(nota);
    corpo()->addWidget(m_grade);
    observa(m_grade, false);
    FormataGridsForm(*this);
    PreencheGrid();
}

void frmAnexo27::carregaDados()
{
    m_grade->Preenche();
}

bool frmAnexo27::aoFechar()
{
    // Both checks run, whatever the first answered.
    const bool formas = VerificaFormasAfastamento();
    const bool cargos = VerificaCargosInexistentes();
    return !formas && !cargos;
}

void frmAnexo27::aposEditar(int coluna)
{
    const Banco banco = sessao().banco;
    const Bimestre periodo = sessao().periodo;
    const Col c = Col(coluna);
    const QString texto = m_grade->texto(coluna).trimmed();
    if (texto.isEmpty()) return;
    const auto recusa = [this](const QString& aviso, std::initializer_list<Col> celulas) {
        MostraMensagem(aviso);
        for (Col e : celulas)
            m_grade->defineValor(e, QVariant());
        m_grade->setFocus();
    };
    try {
        switch (c) {
        case Col::CPF: {
            if (!m_grade->naLinhaNova() || !Anexo27::SoDigitos(texto)) return;
            QString cpf = texto;
            if (!ValidaCPF(cpf))
                return recusa(QStringLiteral("Informe o CPF Correto."), {Col::CPF});
            const auto nome = Anexo27::NomePessoa(banco, periodo, cpf);
            if (!nome)
                return recusa(
                    QStringLiteral("CPF Inexistente no Cadastro de Pessoal no Bimestre Atual."),
                    {Col::CPF, Col::Nome});
            m_grade->defineValor(Col::CPF, FormataCPFCNPJ(cpf, true));
            m_grade->defineValor(Col::Nome, *nome);
            return;
        }
        case Col::DataAdmissao:
        case Col::DataAfastamento:
            m_grade->defineValor(coluna, FormataData(texto));
            return;
        case Col::CodCargo:
        case Col::CodLotacao: {
            const bool cargo = c == Col::CodCargo;
            const auto achado =
                Anexo27::BuscaCodigo(banco, cargo ? N.cargo : N.lotacao, periodo, texto);
            const Col descricao = cargo ? Col::Cargo : Col::Lotacao;
            if (!achado)
                return recusa(
                    cargo ? QStringLiteral("Código do Cargo Inexistente no Bimestre Atual!")
                          : QStringLiteral("Código da Lotação Inexistente no Bimestre Atual!"),
                    {c, descricao});
            // The payroll keeps the code as the register has it ("c1" typed, "C1" stored).
            m_grade->defineValor(c, achado->codigo);
            m_grade->defineValor(descricao, achado->descricao);
            return;
        }
        case Col::NivelFuncional:
            if (!Anexo27::NivelExiste(banco, periodo, texto))
                recusa(QStringLiteral("Código do Nivel Funcional Inexistente no Bimestre Atual!"),
                       {c});
            return;
        case Col::FormaIngresso:
        case Col::FormaAfastamento: {
            const bool ingresso = c == Col::FormaIngresso;
            const auto forma = Anexo27::Forma(banco, ingresso ? N.ingresso : N.afastamento, texto);
            if (!forma)
                return recusa(ingresso
                                  ? QStringLiteral("Código da Forma de Ingresso Inexistente!")
                                  : QStringLiteral("Código da Forma de Afastamento Inexistente!"),
                              {c});
            m_grade->defineValor(c, *forma);
            return;
        }
        default:
            return;
        }
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar validar células."));
    }
}

void frmAnexo27::botao(int coluna)
{
    struct Pesquisa
    {
        Col coluna;
        const QString& tabela;
        const char* titulo;
        Col descricao; // filled apart, or the cell takes "code-description"
    };
    const Pesquisa consultas[] = {
        {Col::CodCargo, N.cargo, "Consulta - Cargos", Col::Cargo},
        {Col::NivelFuncional, N.nivel, "Consulta - Nível Funcional", Col::NivelFuncional},
        {Col::CodLotacao, N.lotacao, "Consulta - Lotação", Col::Lotacao},
        {Col::FormaIngresso, N.ingresso, "Consulta - Forma Ingresso", Col::FormaIngresso},
        {Col::FormaAfastamento, N.afastamento, "Consulta - Forma Afastamento",
         Col::FormaAfastamento},
    };
    for (const Pesquisa& c : consultas) {
        if (int(c.coluna) != coluna) continue;
        QString codigo, descricao;
        const QString escolha = JanelasAnexo27::ConsultaCodigo(
            this, c.tabela, QString::fromUtf8(c.titulo), &codigo, &descricao);
        if (escolha.isEmpty()) return;
        if (c.descricao == c.coluna) {
            m_grade->defineValor(c.coluna, escolha);
        } else {
            m_grade->defineValor(c.coluna, codigo);
            m_grade->defineValor(c.descricao, descricao);
        }
        return;
    }
}

void frmAnexo27::Importar()
{
    JanelasAnexo27::CopiaDoPeriodoAnterior(
        sessao(), *m_grade, N.folha,
        QStringLiteral("Antes de Importar a Folha de Pagamento,\rfaça a importação de Pessoal, "
                       "Cargo, Lotação e "
                       "Nível Funcional do Bimestre Anterior.\rDeseja Continuar ?"));
}

bool frmAnexo27::verifica(const QString& filtro, const QString& pergunta, bool avisa)
{
    try {
        if (!Anexo27::ExisteNoFiltro(sessao().banco, N.folha, sessao().periodo, filtro))
            return false;
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"));
        return true;
    }
    if (MsgBox(pergunta + QStringLiteral("\rDeseja verificar esses dados para corrigi-los?"),
               Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) != Resposta::Sim)
        return false;
    if (avisa)
        MostraMensagem(QStringLiteral(
            "Serão exibidos apenas os dados com os problemas especificados. Para remover "
            "o filtro, feche e reabra o anexo."));
    m_grade->Preenche(filtro);
    m_grade->setFocus();
    return true;
}

bool frmAnexo27::VerificaFormasAfastamento()
{
    return verifica(
        Anexo27::FiltroFormasAfastamento(),
        QStringLiteral(
            "Há registros de afastamento em que possuem datas de afastamento, porém não foram "
            "especificadas as formas de afastamento. "),
        true);
}

bool frmAnexo27::VerificaCargosInexistentes()
{
    return verifica(Anexo27::FiltroCargosInexistentes(),
                    QStringLiteral("Há registros com códigos para cargos não cadastrados. "),
                    false);
}
