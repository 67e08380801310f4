// The least that an SDL program can do to show one picture. The benchmark measures the game against it.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return 1;
  SDL_Event event{};
  do {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
  SDL_Quit();
}
