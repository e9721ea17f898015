// The reference for the start-up benchmark: the least a program of this kind does before its
// window shows anything: SDL's software path, one window, one line of Vietnamese text. It
// reports its first presented frame the way the program does (ARDELUNE_BENCH_FD) and then
// waits to be ended.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                        SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  TTF_Font* face = TTF_OpenFont(font, 24);
  if (!renderer || !face) return 1;
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  SDL_Surface* text = TTF_RenderUTF8_Blended(face, "Xin vui lòng chờ trong giây lát", SDL_Color{20, 20, 20, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (texture) {
    const SDL_Rect at{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
  }
  SDL_ShowWindow(window);
  SDL_RenderPresent(renderer);
  if (const char* fd = std::getenv("ARDELUNE_BENCH_FD")) {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char line[128];
    const int n = std::snprintf(line, sizeof line, "frame=1 monotonic-ns=%lld rss-kib=0 minflt=0 top=reference\n",
                                static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    if (write(std::atoi(fd), line, static_cast<size_t>(n)) < 0) return 1;
  }
  for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(face);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
